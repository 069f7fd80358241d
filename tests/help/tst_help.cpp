// Every help request the program can make finds its page in the help file
// shipped beside it, and the file is the one the fragments under help/ make.
#include "platform/fileio.h"
#include "support/testsupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

struct HelpRequest {
    QString where; // file:line
    QString what;  // the argument as written
};

struct Requests {
    QList<HelpRequest> topics;
    QList<HelpRequest> contents;
    QList<HelpRequest> unreadable; // a request whose argument is not a literal
};

// Finds every showTopic/showContents call in the sources. A call is a name
// after "." or "->"; declarations and definitions ("void X::showTopic(int")
// are not calls.
Requests scanSources() {
    static const QRegularExpression call(
        QStringLiteral(R"((?:\.|->)\s*(showTopic|showContents)\s*\(([^)]*)\))"));
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d+)\s*$)"));
    static const QRegularExpression quoted(QStringLiteral(R"re(^\s*"([^"]+)"\s*$)re"));
    Requests found;
    QDirIterator files(QStringLiteral(PELVAN_SOURCE_TREE), {"*.cpp", "*.h"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            auto matches = call.globalMatch(lines.at(i));
            while (matches.hasNext()) {
                const auto m = matches.next();
                const HelpRequest request{
                    QDir(QStringLiteral(PELVAN_SOURCE_TREE)).relativeFilePath(path) +
                        QLatin1Char(':') + QString::number(i + 1),
                    m.captured(2)};
                const bool topic = m.captured(1) == QLatin1String("showTopic");
                const auto literal = (topic ? number : quoted).match(m.captured(2));
                if (!literal.hasMatch())
                    found.unreadable << request;
                else if (topic)
                    found.topics << HelpRequest{request.where, literal.captured(1)};
                else
                    found.contents << HelpRequest{request.where, literal.captured(1)};
            }
        }
    }
    return found;
}

QString shippedHelpFile() {
    return QString::fromStdString(joinPath(PELVAN_SOURCE_DATA, "listhelp.hlp"));
}

QString readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The anchors the help window can scroll to: as Qt's rich text reads the file.
QSet<QString> anchorsOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
        }
    }
    return anchors;
}

// The targets of the links of the contents page (the text before the first topic).
QSet<QString> contentsLinks(const QString& html) {
    const qsizetype firstTopic = html.indexOf(QStringLiteral("<h2>"));
    const QString contents = html.left(firstTopic < 0 ? html.size() : firstTopic);
    static const QRegularExpression link(QStringLiteral(R"re(href="#([^"]+)")re"));
    QSet<QString> targets;
    auto matches = link.globalMatch(contents);
    while (matches.hasNext())
        targets.insert(matches.next().captured(1));
    return targets;
}

} // namespace

class TestHelp final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyRequestIsALiteral();
    void everyTopicRequestedHasItsPage();
    void contentsRequestsNameTheHelpFile();
    void contentsPageLinksEveryTopic();
    void helpFileHoldsEveryFragment();

private:
    Requests requests_;
    QString help_;
    QSet<QString> anchors_;
};

void TestHelp::initTestCase() {
    requests_ = scanSources();
    // The scan itself must work: the main window always asks for its topic.
    QVERIFY2(!requests_.topics.isEmpty() && !requests_.contents.isEmpty(),
             "no help request found under " PELVAN_SOURCE_TREE);
    help_ = readAll(shippedHelpFile());
    QVERIFY2(!help_.isEmpty(), qPrintable(shippedHelpFile() + " cannot be read"));
    anchors_ = anchorsOf(help_);
}

void TestHelp::everyRequestIsALiteral() {
    // A topic computed at run time could not be checked here.
    QStringList unreadable;
    for (const HelpRequest& r : requests_.unreadable)
        unreadable << r.where + QStringLiteral(": ") + r.what;
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

void TestHelp::everyTopicRequestedHasItsPage() {
    QStringList missing;
    for (const HelpRequest& r : requests_.topics) {
        const QString anchor = QStringLiteral("topic-") + r.what;
        if (!anchors_.contains(anchor))
            missing << r.where + QStringLiteral(" asks for ") + anchor;
        else if (!QFile::exists(QStringLiteral(PELVAN_HELP_FRAGMENTS "/") + anchor +
                                QStringLiteral(".html")))
            missing << r.where + QStringLiteral(": no help/") + anchor + QStringLiteral(".html");
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void TestHelp::contentsRequestsNameTheHelpFile() {
    // Looked up by bare name in the installation directory, where the
    // installer puts the shipped file; letter case may differ.
    for (const HelpRequest& r : requests_.contents) {
        const QStringList shipped = QDir(QStringLiteral(PELVAN_SOURCE_DATA))
                                        .entryList({r.what}, QDir::Files | QDir::CaseSensitive);
        const QStringList anyCase =
            QDir(QStringLiteral(PELVAN_SOURCE_DATA)).entryList({r.what}, QDir::Files);
        QVERIFY2(!shipped.isEmpty() || !anyCase.isEmpty(),
                 qPrintable(r.where + QStringLiteral(" asks for the missing file ") + r.what));
        const QString name = shipped.isEmpty() ? anyCase.front() : shipped.front();
        QCOMPARE(name, QStringLiteral("listhelp.hlp"));
    }
    QVERIFY(anchors_.contains(QStringLiteral("contents")));
}

void TestHelp::contentsPageLinksEveryTopic() {
    const QSet<QString> links = contentsLinks(help_);
    QStringList unlinked, dangling;
    for (const QString& anchor : anchors_) {
        if (anchor.startsWith(QStringLiteral("topic-")) && !links.contains(anchor))
            unlinked << anchor;
    }
    for (const QString& link : links) {
        if (!anchors_.contains(link))
            dangling << link;
    }
    QVERIFY2(unlinked.isEmpty(), qPrintable("not on the contents page: " + unlinked.join(' ')));
    QVERIFY2(dangling.isEmpty(), qPrintable("links to no topic: " + dangling.join(' ')));
}

void TestHelp::helpFileHoldsEveryFragment() {
    // The file is assembled by tools/make-help; a fragment edited without
    // rerunning it would ship the old text.
    const QString assembled = QString(help_).remove(QLatin1Char('\r'));
    const QDir fragments(QStringLiteral(PELVAN_HELP_FRAGMENTS));
    const QStringList names = fragments.entryList({"topic-*.html", "contents.html"}, QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names) {
        const QString text = readAll(fragments.filePath(name)).remove(QLatin1Char('\r')).trimmed();
        QVERIFY2(!text.isEmpty(), qPrintable(name + " is empty"));
        QVERIFY2(assembled.contains(text),
                 qPrintable(name + " differs from data/listhelp.hlp: run tools/make-help"));
        if (name.startsWith(QStringLiteral("topic-")))
            QVERIFY2(anchors_.contains(name.chopped(5)), qPrintable(name));
    }
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
