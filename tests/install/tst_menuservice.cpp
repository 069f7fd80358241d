// The "progman" service realised with freedesktop menus, in a temporary home.
#include "desktopentry.h"
#include "install/programgroupclient.h"
#include "platform/fileio.h"
#include "platform/programmanagerservice.h"
#include "platform/textfile.h"
#include "support/testsupport.h"
#include "temphome.h"

#include <QtTest>
#include <QXmlStreamReader>

using namespace pelvan;
using namespace pelvan::test;

// Tests ProgramManagerService, which turns the program manager's CreateGroup, ShowGroup and
// AddItem commands into freedesktop menu files inside a TempHome. Each test builds a fresh
// temporary home and service, then either registers the service as "progman" and drives it through
// ProgramGroupClient, or sends command strings straight to a conversation from openConversation.
// Results are checked by listing the files below the home, reading desktop entries through value,
// and parsing the merged .menu XML with readMenu. Where desktop-file-validate is installed it also
// checks the written files; otherwise the test is skipped after the other checks have passed. The
// metatype lets std::string serve as a QTest data column.
Q_DECLARE_METATYPE(std::string)

namespace {

// The service is constructed with these bytes, and installerSequenceMakesValidEntry compares the
// copied icon with them byte for byte.
std::string programIcon() {
    return readFileBytes(std::string(PELVAN_SOURCE_DATA) + "/pelvan.png");
}

// A file standing in for an installed program.
std::string makeProgram(const std::string& directory, const std::string& name = "pelvan") {
    // mkpath creates every missing level, so directory names with blanks, quotes or shell
    // characters from execQuoting_data are made as given.
    QDir().mkpath(QString::fromStdString(directory));
    const std::string path = directory + "/" + name;
    writeFileBytes(path, "#!/bin/sh\n");
    // Owner read, write and execute only, so the script is an executable file the service can find
    // on disk.
    QFile::setPermissions(QString::fromStdString(path),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Holds what readMenu extracts from the nested submenu: the text of its Directory element and each
// Filename element, in document order.
struct MenuFile {
    QString directory;
    QStringList filenames;
};

// The submenu of a merged menu file, read as XML.
MenuFile readMenu(const std::string& path, bool& wellFormed) {
    QFile file(QString::fromStdString(path));
    MenuFile menu;
    // A file that cannot be opened reports not well formed and yields an empty MenuFile.
    wellFormed = file.open(QIODevice::ReadOnly);
    if (!wellFormed)
        return menu;
    QXmlStreamReader xml(&file);
    // depth counts Menu start tags and is never lowered, so depth 2 means inside the second Menu,
    // the submenu nested in the root. For example, in <Menu><Name/><Menu><Directory>d</Directory>,
    // the root's own children are skipped and only d is taken.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Menu"))
            ++depth;
        else if (xml.isStartElement() && depth == 2 && xml.name() == QLatin1String("Directory"))
            menu.directory = xml.readElementText();
        else if (xml.isStartElement() && depth == 2 && xml.name() == QLatin1String("Filename"))
            menu.filenames << xml.readElementText();
    }
    // Overwritten after parsing, so a truncated or malformed file reports false even when some
    // fields were read.
    wellFormed = !xml.hasError();
    return menu;
}

std::string value(const std::map<std::string, std::string>& entry, const std::string& key) {
    const auto found = entry.find(key);
    // "<absent>" keeps a missing key apart from an empty value in a failed QCOMPARE; present
    // values are unescaped first.
    return found == entry.end() ? std::string("<absent>") : unescapeDesktopValue(found->second);
}

// Returns the service's verdict on one command; refusedCommands relies on it being false.
bool send(DdeServerConversation& conversation, const std::string& command) {
    return conversation.execute(command);
}

} // namespace

class TestMenuService final : public QObject {
    Q_OBJECT
private slots:
    void installerSequenceMakesValidEntry();
    void namesStayInsideMenuDirectories_data();
    void namesStayInsideMenuDirectories();
    void execQuoting_data();
    void execQuoting();
    void commandLineWithArgumentAndImageIcon();
    void refusedCommands_data();
    void refusedCommands();
    void itemNeedsCurrentGroup();
    void itemsCollectInTheirGroup();
    void unwritableMenusAreRefused();
    void topics();
};

void TestMenuService::installerSequenceMakesValidEntry() {
    TempHome home;
    ProgramManagerService service(programIcon());
    // The registration must outlive buildGroup, since the client finds the service by the name
    // "progman".
    DdeServiceRegistration registration("progman", service);
    const std::string dir = home.home() + "/My Pelvan";
    const std::string program = makeProgram(dir);

    ProgramGroupClient progman;
    QSignalSpy groupFailed(&progman, &ProgramGroupClient::groupFailed);
    QSignalSpy itemFailed(&progman, &ProgramGroupClient::itemFailed);
    progman.setProgramGroup("Pelvan");
    // The line holds command line, name and icon file. The icon field names the program script,
    // which is not an image, so the service writes its own icon into icons.
    progman.setProgramItems({program + ",Pelvan," + program});
    progman.buildGroup();
    QCOMPARE(groupFailed.count(), 0);
    QCOMPARE(itemFailed.count(), 0);

    // Every generated file is named progman-<group> or progman-<group>-<item> in lower case, and
    // nothing else appears besides the program.
    QCOMPARE(filesBelow(home.path()),
             (QStringList{".config/menus/applications-merged/progman-pelvan.menu",
                          ".local/share/applications/progman-pelvan-pelvan.desktop",
                          ".local/share/desktop-directories/progman-pelvan.directory",
                          ".local/share/icons/progman-pelvan-pelvan.png", "My Pelvan/pelvan"}));

    const std::string desktop = home.dataHome() + "/applications/progman-pelvan-pelvan.desktop";
    const auto entry = readDesktopEntry(desktop);
    QCOMPARE(value(entry, "Type"), std::string("Application"));
    QCOMPARE(value(entry, "Name"), std::string("Pelvan"));
    // execArguments splits the Exec value back into arguments; the path, which contains a blank,
    // must return as a single argument.
    QCOMPARE(execArguments(value(entry, "Exec")), QStringList{QString::fromStdString(program)});
    QCOMPARE(value(entry, "Path"), dir);
    const std::string icon = value(entry, "Icon");
    QCOMPARE(icon, home.dataHome() + "/icons/progman-pelvan-pelvan.png");
    // Shows the written icon holds the bytes given to the constructor, not the item's icon file.
    QVERIFY(readFileBytes(icon) == programIcon());

    const auto directory =
        readDesktopEntry(home.dataHome() + "/desktop-directories/progman-pelvan.directory");
    QCOMPARE(value(directory, "Type"), std::string("Directory"));
    QCOMPARE(value(directory, "Name"), std::string("Pelvan"));

    bool wellFormed = false;
    const MenuFile menu =
        readMenu(home.configHome() + "/menus/applications-merged/progman-pelvan.menu", wellFormed);
    QVERIFY(wellFormed);
    // The submenu refers to the directory file and desktop entries by their base names, not by
    // full paths.
    QCOMPARE(menu.directory, QStringLiteral("progman-pelvan.directory"));
    QCOMPARE(menu.filenames, QStringList{"progman-pelvan-pelvan.desktop"});

    QString output;
    bool missing = false;
    const bool directoryValid = validateDesktopFile(
        home.dataHome() + "/desktop-directories/progman-pelvan.directory", output, missing);
    // The first validation also reports whether the tool exists, so the skip comes only after all
    // other checks.
    if (missing)
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QVERIFY2(directoryValid, qPrintable(output));
    QVERIFY2(validateDesktopFile(desktop, output, missing), qPrintable(output));
}

// Group and item names that would leave the menu directories, make hidden files, or contain
// blanks, non-ASCII text, control characters or overlong text.
void TestMenuService::namesStayInsideMenuDirectories_data() {
    QTest::addColumn<std::string>("group");
    QTest::addColumn<std::string>("item");
    QTest::newRow("parent directories") << std::string("../../../evil") << std::string("../x");
    QTest::newRow("slashes") << std::string("a/b/c") << std::string("/etc/passwd");
    QTest::newRow("leading dot") << std::string(".hidden") << std::string(".profile");
    QTest::newRow("dot dot alone") << std::string("..") << std::string(".");
    QTest::newRow("blanks and brackets")
        << std::string("Pelvan (writing tools)") << std::string("My Brainstormer");
    QTest::newRow("not ascii") << std::string("Wörterbuch") << std::string("Schreib-Ideen");
    QTest::newRow("control characters") << std::string("tab\there") << std::string("line\nend");
    QTest::newRow("backslashes") << std::string("c:\\group\\..") << std::string("\\\\x");
    // The 300 and 400 character names must still produce file names shorter than 200 characters.
    QTest::newRow("very long") << std::string(300, 'g') << std::string(400, 'i');
}

void TestMenuService::namesStayInsideMenuDirectories() {
    QFETCH(std::string, group);
    QFETCH(std::string, item);
    TempHome home;
    ProgramManagerService service(programIcon());
    const std::string program = makeProgram(home.home() + "/inst");
    const auto conversation = service.openConversation("");
    QVERIFY(send(*conversation, "[CreateGroup(" + group + ")]\r\n"));
    QVERIFY(send(*conversation, "[ShowGroup(" + group + ",1)]\r\n"));
    // The two-field form gives only command line and name, so no icon file is supplied.
    QVERIFY(send(*conversation, "[AddItem(" + program + "," + item + ")]\r\n"));

    // filesBelow gives paths relative to the home, so info.path() is the directory part compared
    // here; "inst" holds the program itself.
    const QStringList allowed{".config/menus/applications-merged", ".local/share/applications",
                              ".local/share/desktop-directories", ".local/share/icons", "inst"};
    QString desktop, directory;
    for (const QString& file : filesBelow(home.path())) {
        const QFileInfo info(file);
        QVERIFY2(allowed.contains(info.path()), qPrintable(file));
        QVERIFY2(!info.fileName().startsWith(QLatin1Char('.')), qPrintable(file));
        // Names longer than the limit must be shortened, not rejected: the commands above have
        // already succeeded.
        QVERIFY2(info.fileName().size() < 200, qPrintable(file));
        if (file.endsWith(QLatin1String(".desktop")))
            desktop = home.path() + "/" + file;
        if (file.endsWith(QLatin1String(".directory")))
            directory = home.path() + "/" + file;
    }
    // The expected display name replaces each byte below 0x20 with a blank, e.g. "tab\there"
    // becomes "tab here". The unsigned cast keeps the UTF-8 bytes of "Wörterbuch", which are 0x80
    // or above.
    auto shown = [](std::string name) {
        for (char& c : name)
            c = static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        return name;
    };
    // Apart from control characters, the Name keeps the raw text, even "../../../evil"; only the
    // file names are restricted.
    QCOMPARE(value(readDesktopEntry(directory.toStdString()), "Name"), shown(group));
    QCOMPARE(value(readDesktopEntry(desktop.toStdString()), "Name"), shown(item));

    QString output;
    bool missing = false;
    const bool valid = validateDesktopFile(desktop.toStdString(), output, missing);
    if (missing)
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QVERIFY2(valid, qPrintable(output));
}

// Directory names containing characters with a meaning in the shell or in an Exec value, such as
// "%f", which there begins a field code.
void TestMenuService::execQuoting_data() {
    QTest::addColumn<std::string>("directory");
    QTest::newRow("plain") << std::string("plain");
    QTest::newRow("blank") << std::string("with blank");
    QTest::newRow("dollar") << std::string("cost$HOME");
    QTest::newRow("backtick") << std::string("back`tick`");
    QTest::newRow("double quote") << std::string("say \"hi\"");
    QTest::newRow("single quote") << std::string("writer's desk");
    QTest::newRow("backslash") << std::string("back\\slash");
    QTest::newRow("percent") << std::string("100%f");
    QTest::newRow("shell characters") << std::string("a;b&c|d<e>f*g?h#i(j)~k");
    QTest::newRow("leading blank") << std::string(" lead");
    QTest::newRow("not ascii") << std::string("Schreibtisch äöü");
}

void TestMenuService::execQuoting() {
    QFETCH(std::string, directory);
    TempHome home;
    ProgramManagerService service(programIcon());
    const std::string dir = home.home() + "/" + directory;
    const std::string program = makeProgram(dir);
    const auto conversation = service.openConversation("");
    // Group "G" gives the lower-case file prefix progman-g used below.
    QVERIFY(send(*conversation, "[CreateGroup(G)]\r\n"));
    QVERIFY(send(*conversation, "[AddItem(" + program + ",Pelvan," + program + ")]\r\n"));

    const std::string desktop = home.dataHome() + "/applications/progman-g-pelvan.desktop";
    const auto entry = readDesktopEntry(desktop);
    // A round trip: whatever quoting the service chose, splitting Exec must give back exactly the
    // program path.
    QCOMPARE(execArguments(value(entry, "Exec")), QStringList{QString::fromStdString(program)});
    QCOMPARE(value(entry, "Path"), dir);

    QString output;
    bool missing = false;
    const bool valid = validateDesktopFile(desktop, output, missing);
    if (missing)
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QVERIFY2(valid, qPrintable(output));
}

void TestMenuService::commandLineWithArgumentAndImageIcon() {
    TempHome home;
    ProgramManagerService service(programIcon());
    const std::string dir = home.home() + "/tools";
    const std::string program = makeProgram(dir, "editor");
    const std::string other = makeProgram(dir, "Writer");
    // The upper-case extension is still taken as an image.
    const std::string icon = dir + "/editor.PNG";
    writeFileBytes(icon, programIcon());
    // The topic name is matched without regard to letter case.
    const auto conversation = service.openConversation("PROGMAN");
    QVERIFY(send(*conversation, "[CreateGroup(Tools)]\r\n"));
    // Not one existing file: the program, then the rest as one argument.
    QVERIFY(
        send(*conversation, "[AddItem(" + program + " my notes.txt ,Editor," + icon + ")]\r\n"));
    // No name: the program's file name names the item.
    QVERIFY(send(*conversation, "[AddItem(" + other + ")]\r\n"));

    const std::string apps = home.dataHome() + "/applications/";
    const auto entry = readDesktopEntry(apps + "progman-tools-editor.desktop");
    // The command line "editor my notes.txt " with a trailing blank yields the program and the
    // single argument "my notes.txt" without the blank.
    QCOMPARE(execArguments(value(entry, "Exec")),
             (QStringList{QString::fromStdString(program), "my notes.txt"}));
    QCOMPARE(value(entry, "Icon"), icon); // an image is used where it is
    // An icon that is already an image is referenced in place, so no copy is written.
    QVERIFY(!QFile::exists(
        QString::fromStdString(home.dataHome() + "/icons/progman-tools-editor.png")));
    // The file name is lower-cased to "writer" while the displayed Name keeps "Writer".
    QCOMPARE(value(readDesktopEntry(apps + "progman-tools-writer.desktop"), "Name"),
             std::string("Writer"));
}

// Commands the service must refuse: wrong line ending, letter case, command or syntax, missing or
// invalid fields, control characters, trailing text and an empty string.
void TestMenuService::refusedCommands_data() {
    QTest::addColumn<std::string>("command");
    QTest::newRow("no line end") << std::string("[CreateGroup(H)]");
    QTest::newRow("lf only") << std::string("[CreateGroup(H)]\n");
    QTest::newRow("other letter case") << std::string("[createGroup(H)]\r\n");
    QTest::newRow("other command") << std::string("[DeleteGroup(G)]\r\n");
    QTest::newRow("no brackets") << std::string("CreateGroup(H)\r\n");
    QTest::newRow("empty group") << std::string("[CreateGroup()]\r\n");
    QTest::newRow("show without number") << std::string("[ShowGroup(G)]\r\n");
    QTest::newRow("show number 9") << std::string("[ShowGroup(G,9)]\r\n");
    QTest::newRow("show number not a digit") << std::string("[ShowGroup(G,x)]\r\n");
    QTest::newRow("show unknown group") << std::string("[ShowGroup(Unknown,1)]\r\n");
    QTest::newRow("item without command line") << std::string("[AddItem()]\r\n");
    QTest::newRow("item with name only") << std::string("[AddItem(,Name)]\r\n");
    QTest::newRow("control character") << std::string("[AddItem(/bin/true\t-x)]\r\n");
    QTest::newRow("text after the command") << std::string("[AddItem(/bin/true)] \r\n");
    QTest::newRow("empty") << std::string();
}

void TestMenuService::refusedCommands() {
    QFETCH(std::string, command);
    TempHome home;
    ProgramManagerService service(programIcon());
    const auto conversation = service.openConversation("");
    // Creating G first makes rows such as "ShowGroup(G,9)" fail on the number rather than on an
    // unknown group.
    QVERIFY(send(*conversation, "[CreateGroup(G)]\r\n"));
    const QStringList before = filesBelow(home.path());
    QVERIFY(!send(*conversation, command));
    // A refused command must leave the files below the home exactly as they were.
    QCOMPARE(filesBelow(home.path()), before);
}

// The current group belongs to a conversation: a second conversation starts without one even
// though G exists.
void TestMenuService::itemNeedsCurrentGroup() {
    TempHome home;
    ProgramManagerService service(programIcon());
    {
        // Leaving this block closes the first conversation.
        const auto first = service.openConversation("");
        QVERIFY(send(*first, "[CreateGroup(G)]\r\n"));
    }
    const auto second = service.openConversation("");
    QVERIFY(!send(*second, "[AddItem(/bin/true,True)]\r\n"));
    // Showing an existing group makes it current.
    QVERIFY(send(*second, "[ShowGroup(G,7)]\r\n"));
    QVERIFY(send(*second, "[AddItem(/bin/true,True)]\r\n"));
}

void TestMenuService::itemsCollectInTheirGroup() {
    TempHome home;
    ProgramManagerService service(programIcon());
    const std::string menus = home.configHome() + "/menus/applications-merged/";
    {
        const auto conversation = service.openConversation("");
        QVERIFY(send(*conversation, "[CreateGroup(G)]\r\n"));
        QVERIFY(send(*conversation, "[AddItem(/bin/true,One)]\r\n"));
        QVERIFY(send(*conversation, "[AddItem(/bin/true,Two)]\r\n"));
        // G_2 becomes current, so Other goes into its own menu.
        QVERIFY(send(*conversation, "[CreateGroup(G_2)]\r\n"));
        QVERIFY(send(*conversation, "[AddItem(/bin/true,Other)]\r\n"));
    }
    // Making the group again keeps what it holds; like the program manager's,
    // group names ignore letter case.
    const auto again = service.openConversation("");
    // "g" matches the existing G.
    QVERIFY(send(*again, "[CreateGroup(g)]\r\n"));
    QVERIFY(send(*again, "[AddItem(/bin/true,Three)]\r\n"));
    bool wellFormed = false;
    // The filenames appear in alphabetical order (one, three, two), not in the order the items
    // were added, and the earlier items are kept.
    QCOMPARE(
        readMenu(menus + "progman-g.menu", wellFormed).filenames,
        (QStringList{"progman-g-one.desktop", "progman-g-three.desktop", "progman-g-two.desktop"}));
    QVERIFY(wellFormed);
    QCOMPARE(readMenu(menus + "progman-g_2.menu", wellFormed).filenames,
             QStringList{"progman-g_2-other.desktop"});
    // The directory's Name takes the spelling of the latest CreateGroup.
    QCOMPARE(value(readDesktopEntry(home.dataHome() + "/desktop-directories/progman-g.directory"),
                   "Name"),
             std::string("g"));
}

void TestMenuService::unwritableMenusAreRefused() {
    TempHome home;
    writeFileBytes(home.home() + "/not-a-directory", "x");
    // XDG_DATA_HOME points at an ordinary file, so no data directory can be created below it.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.home() + "/not-a-directory"));
    ProgramManagerService service(programIcon());
    DdeServiceRegistration registration("progman", service);
    ProgramGroupClient progman;
    QSignalSpy groupFailed(&progman, &ProgramGroupClient::groupFailed);
    QSignalSpy itemFailed(&progman, &ProgramGroupClient::itemFailed);
    progman.setProgramGroup("Pelvan");
    progman.setProgramItems({"/bin/true,True,/bin/true"});
    progman.buildGroup();
    // Exactly one group failure and one failure for the single item.
    QCOMPARE(groupFailed.count(), 1);
    QCOMPARE(itemFailed.count(), 1);
}

void TestMenuService::topics() {
    // No TempHome is needed since only conversations are opened; the icon bytes are empty.
    ProgramManagerService service("");
    QVERIFY(service.openConversation("") != nullptr);
    QVERIFY(service.openConversation("progman") != nullptr);
    // Only the empty topic and "progman" are accepted; any other topic gives no conversation.
    QVERIFY(service.openConversation("System") == nullptr);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestMenuService)
#include "tst_menuservice.moc"
