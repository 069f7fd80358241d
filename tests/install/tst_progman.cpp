// The DDE client conversation and the program-group component, against a
// service that records what it is sent.
#include "install/programgroupclient.h"
#include "platform/dde.h"
#include "recordingdde.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

// Tests the DDE client side: DdeClientConversation, the service registry behind
// DdeServiceRegistration, findDdeService and unregisterDdeService, and ProgramGroupClient, which
// turns a group name, show mode and item lines into CreateGroup, ShowGroup and AddItem commands.
// Each test registers a RecordingDdeServer, whose commands, topics and openConversations record
// what arrived and whose accepts predicate decides which commands succeed. ProgramGroupClient
// opens one conversation on "progman" with an empty topic, sends create, show and then one AddItem
// per item, and closes it afterwards. Refusals are reported through the groupFailed and itemFailed
// signals.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(GroupShowMode)

namespace {

// Converted to a QStringList so QCOMPARE can print both sides on failure.
QStringList toList(const std::vector<std::string>& lines) {
    QStringList list;
    for (const auto& line : lines)
        list << QString::fromStdString(line);
    return list;
}

bool startsWith(const std::string& text, const char* prefix) {
    // rfind starting at position 0 can only match at the start, so this is a prefix test.
    return text.rfind(prefix, 0) == 0;
}

} // namespace

class TestProgMan final : public QObject {
    Q_OBJECT
private slots:
    void conversationNeedsRegisteredService();
    void conversationModesAndRefusals();
    void registryIgnoresCaseAndKeepsOthers();
    void showNumbers_data();
    void showNumbers();
    void itemLines_data();
    void itemLines();
    void splitItem_data();
    void splitItem();
    void createRefusedRaisesGroupErrorAndStillShows();
    void itemRefusedRaisesItemError();
    void noProgramManager();
    void longCommandSentWhole();
    void destructorClosesConversation();
};

void TestProgMan::conversationNeedsRegisteredService() {
    DdeClientConversation conv;
    // With no service registered, setLink fails and nothing is open.
    QVERIFY(!conv.setLink("progman", ""));
    QVERIFY(!conv.isOpen());
    QVERIFY(!conv.executeMacro("[CreateGroup(x)]\r\n"));

    RecordingDdeServer server;
    {
        DdeServiceRegistration registration("progman", server);
        // Once the service is registered, openLink succeeds for the same conversation object.
        QVERIFY(conv.openLink());
        QVERIFY(conv.executeMacro("[CreateGroup(x)]\r\n"));
        QCOMPARE(server.openConversations, 1);
        conv.closeLink();
        QCOMPARE(server.openConversations, 0);
        // After closeLink every command is refused until the link is opened again.
        QVERIFY(!conv.executeMacro("[ShowGroup(x,1)]\r\n"));
    }
    // Unregistered again: nothing can be opened.
    QVERIFY(!conv.openLink());
    // Only the command sent while open reached the server.
    QCOMPARE(toList(server.commands), QStringList{"[CreateGroup(x)]\r\n"});
    // A null macro is refused.
    QVERIFY(!conv.executeMacro(nullptr));
}

void TestProgMan::conversationModesAndRefusals() {
    RecordingDdeServer server;
    // Every command is accepted except exactly "no".
    server.accepts = [](const std::string& command) { return command != "no"; };
    DdeServiceRegistration registration("svc", server);

    DdeClientConversation conv;
    conv.setConnectMode(DdeConnectMode::Manual);
    QVERIFY(conv.setLink("svc", "topic"));
    QCOMPARE(conv.service(), std::string("svc"));
    QCOMPARE(conv.topic(), std::string("topic"));
    QVERIFY(!conv.isOpen()); // manual: only openLink opens
    QVERIFY(conv.openLink());
    QCOMPARE(toList(server.topics), QStringList{"topic"});
    QVERIFY(conv.executeMacro("yes"));
    QVERIFY(!conv.executeMacro("no"));

    // Setting another link closes the open conversation first.
    conv.setConnectMode(DdeConnectMode::Automatic);
    QVERIFY(conv.setLink("svc", ""));
    // One conversation remains because the old one was closed before the new one opened, and the
    // second open recorded the empty topic.
    QCOMPARE(server.openConversations, 1);
    QCOMPARE(server.topics.size(), std::size_t(2));
}

void TestProgMan::registryIgnoresCaseAndKeepsOthers() {
    RecordingDdeServer first, second;
    // The registry matches names without regard to letter case.
    DdeServiceRegistration a("ProgMan", first);
    QCOMPARE(findDdeService("PROGMAN"), static_cast<DdeServer*>(&first));
    // Unregistering a server that is not the registered one changes nothing.
    unregisterDdeService("progman", second);
    QCOMPARE(findDdeService("progman"), static_cast<DdeServer*>(&first));
    // Unknown names give a null server.
    QCOMPARE(findDdeService("other"), static_cast<DdeServer*>(nullptr));
}

// Each show mode is sent as its program manager number: 1, 2, 3 and 7.
void TestProgMan::showNumbers_data() {
    QTest::addColumn<GroupShowMode>("show");
    QTest::addColumn<QString>("command");
    QTest::newRow("normal") << GroupShowMode::ActivateNormalSize << "[ShowGroup(Pelvan,1)]\r\n";
    QTest::newRow("iconize") << GroupShowMode::ActivateAndIconize << "[ShowGroup(Pelvan,2)]\r\n";
    QTest::newRow("maximize") << GroupShowMode::ActivateMaximize << "[ShowGroup(Pelvan,3)]\r\n";
    QTest::newRow("no activate") << GroupShowMode::IconizeNoActivate << "[ShowGroup(Pelvan,7)]\r\n";
}

void TestProgMan::showNumbers() {
    QFETCH(GroupShowMode, show);
    QFETCH(QString, command);
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    ProgramGroupClient progman;
    // ActivateNormalSize is the default before any setShowMode call.
    QCOMPARE(progman.showMode(), GroupShowMode::ActivateNormalSize);
    progman.setShowMode(show);
    progman.setProgramGroup("Pelvan");
    progman.buildGroup();
    // An empty item list sends the create and show commands only.
    QCOMPARE(toList(server.commands), (QStringList{"[CreateGroup(Pelvan)]\r\n", command}));
    // One conversation with the empty topic, closed again by the end of buildGroup.
    QCOMPARE(toList(server.topics), QStringList{""});
    QCOMPARE(server.openConversations, 0);
}

void TestProgMan::itemLines_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("command line only")
        << QStringList{"/opt/p/pelvan"} << QStringList{"[AddItem(/opt/p/pelvan)]\r\n"};
    QTest::newRow("command line and name") << QStringList{"/opt/p/pelvan,Pelvan"}
                                           << QStringList{"[AddItem(/opt/p/pelvan,Pelvan)]\r\n"};
    QTest::newRow("installer's item")
        << QStringList{"/opt/p/pelvan,Pelvan,/opt/p/pelvan"}
        << QStringList{"[AddItem(/opt/p/pelvan,Pelvan,/opt/p/pelvan)]\r\n"};
    // An empty name field is dropped, so the icon moves up to second place.
    QTest::newRow("empty name moves the icon up")
        << QStringList{"/opt/p/pelvan,,/opt/p/icon.png"}
        << QStringList{"[AddItem(/opt/p/pelvan,/opt/p/icon.png)]\r\n"};
    QTest::newRow("items in order")
        << QStringList{"a,A", "b,B"} << QStringList{"[AddItem(a,A)]\r\n", "[AddItem(b,B)]\r\n"};
}

void TestProgMan::itemLines() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, sent);
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    ProgramGroupClient progman;
    progman.setProgramGroup("G");
    std::vector<std::string> list;
    for (const QString& item : items)
        list.push_back(item.toStdString());
    progman.setProgramItems(list);
    list.clear(); // the component keeps its own copy
    progman.buildGroup();
    // mid(2) skips the CreateGroup and ShowGroup commands, leaving only the AddItem lines.
    QCOMPARE(toList(server.commands).mid(2), sent);
}

// splitItem cuts at the first two commas only and does not trim.
void TestProgMan::splitItem_data() {
    QTest::addColumn<std::string>("line");
    QTest::addColumn<std::string>("commandLine");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("icon");
    QTest::newRow("empty") << std::string() << std::string() << std::string() << std::string();
    QTest::newRow("no comma") << std::string("a b") << std::string("a b") << std::string()
                              << std::string();
    // The blank after the comma stays in the name.
    QTest::newRow("one comma") << std::string("a, b") << std::string("a") << std::string(" b")
                               << std::string();
    QTest::newRow("two commas") << std::string("a,b,c") << std::string("a") << std::string("b")
                                << std::string("c");
    // Commas inside paths break the fields: "/x,y/p,Pelvan,/x,y/p" gives "/x", "y/p" and the
    // remaining "Pelvan,/x,y/p" as icon.
    QTest::newRow("more commas go to the icon")
        << std::string("/x,y/p,Pelvan,/x,y/p") << std::string("/x") << std::string("y/p")
        << std::string("Pelvan,/x,y/p");
    // A trailing comma gives an empty name and no icon.
    QTest::newRow("trailing comma")
        << std::string("a,") << std::string("a") << std::string() << std::string();
}

void TestProgMan::splitItem() {
    QFETCH(std::string, line);
    QFETCH(std::string, commandLine);
    QFETCH(std::string, name);
    QFETCH(std::string, icon);
    const ProgramItemFields fields = ProgramGroupClient::splitItem(line);
    QCOMPARE(fields.commandLine, commandLine);
    QCOMPARE(fields.name, name);
    QCOMPARE(fields.iconFile, icon);
}

void TestProgMan::createRefusedRaisesGroupErrorAndStillShows() {
    RecordingDdeServer server;
    // Only CreateGroup is refused; the expected commands show that ShowGroup and AddItem are still
    // sent.
    server.accepts = [](const std::string& c) { return !startsWith(c, "[CreateGroup"); };
    DdeServiceRegistration registration("progman", server);
    ProgramGroupClient progman;
    QSignalSpy groupFailed(&progman, &ProgramGroupClient::groupFailed);
    QSignalSpy itemFailed(&progman, &ProgramGroupClient::itemFailed);
    progman.setProgramGroup("G");
    progman.setProgramItems({"p,P,p"});
    progman.buildGroup();
    QCOMPARE(groupFailed.count(), 1);
    QCOMPARE(itemFailed.count(), 0);
    QCOMPARE(toList(server.commands),
             (QStringList{"[CreateGroup(G)]\r\n", "[ShowGroup(G,1)]\r\n", "[AddItem(p,P,p)]\r\n"}));
}

void TestProgMan::itemRefusedRaisesItemError() {
    RecordingDdeServer server;
    // Only the item starting with "bad" is refused.
    server.accepts = [](const std::string& c) { return !startsWith(c, "[AddItem(bad"); };
    DdeServiceRegistration registration("progman", server);
    ProgramGroupClient progman;
    QStringList failedWhileSending;
    QSignalSpy groupFailed(&progman, &ProgramGroupClient::groupFailed);
    connect(&progman, &ProgramGroupClient::itemFailed, this,
            [&] { failedWhileSending << QString::fromStdString(server.commands.back()); });
    progman.setProgramItems({"good", "bad", "good2"});
    progman.buildGroup();
    QCOMPARE(groupFailed.count(), 0);
    QCOMPARE(failedWhileSending, QStringList{"[AddItem(bad)]\r\n"});
    // Five commands: create, show and all three items.
    QCOMPARE(server.commands.size(), std::size_t(5)); // the items after it still go
}

void TestProgMan::noProgramManager() {
    ProgramGroupClient progman;
    progman.setProgramGroup("G");
    progman.setProgramItems({"a", "b"});
    // This first call runs without spies, before the signals are watched.
    progman.buildGroup(); // nobody listening: nothing happens
    QSignalSpy groupFailed(&progman, &ProgramGroupClient::groupFailed);
    QSignalSpy itemFailed(&progman, &ProgramGroupClient::itemFailed);
    progman.buildGroup();
    QCOMPARE(groupFailed.count(), 1);
    // Without a service, one group failure plus one failure per item: two here.
    QCOMPARE(itemFailed.count(), 2);
    QVERIFY(!progman.isOpen());
}

void TestProgMan::longCommandSentWhole() {
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    ProgramGroupClient progman;
    const std::string directory = "/home/writer/" + std::string(300, 'd');
    // A 260-character group and item paths over 300 characters must reach the server unshortened
    // and unsplit.
    progman.setProgramGroup(std::string(260, 'g'));
    progman.setProgramItems({directory + "/pelvan,Pelvan," + directory + "/pelvan"});
    progman.buildGroup();
    QCOMPARE(server.commands.size(), std::size_t(3));
    QCOMPARE(server.commands[0], "[CreateGroup(" + std::string(260, 'g') + ")]\r\n");
    QCOMPARE(server.commands[2],
             "[AddItem(" + directory + "/pelvan,Pelvan," + directory + "/pelvan)]\r\n");
}

void TestProgMan::destructorClosesConversation() {
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    {
        QObject owner;
        // Owned by owner, so leaving the block deletes the client.
        auto* progman = new ProgramGroupClient(&owner);
        QVERIFY(progman->openProgramManager());
        QCOMPARE(server.openConversations, 1);
    }
    // The client's destructor closed its open conversation.
    QCOMPARE(server.openConversations, 0);
}

QTEST_GUILESS_MAIN(TestProgMan)
#include "tst_progman.moc"
