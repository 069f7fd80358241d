/*
 * Checks the configuration file layer. Fonts go through ConfigFile::writeFont and readFont and
 * through the comma-separated text that encodeFontEntry and decodeFontEntry make, and malformed
 * entries leave the caller's font untouched. readMainPath, readSettings and writeSettings fill in
 * placeholders for missing keys and write the file back with CR LF lines. A write that fails
 * surfaces as a FileError. Each test works in its own TempWorkDir, so it starts with no
 * configuration file.
 */
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "common/fontentry.h"
#include "common/settings.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

class TestSettings final : public QObject {
    Q_OBJECT
private slots:
    void fontRoundTrip_data();
    void fontRoundTrip();
    void fontEntryText();
    void fontEntryRejected_data();
    void fontEntryRejected();
    void fontStylesAnyOrder();
    void fileWithOnlyMainPath();
    void readsTheStoredValues();
    void installedSettingsGolden();
    void pronounceableStoredOnceTurnedOn();
    void writeFailureStopsTheBatch();
};

void TestSettings::fontRoundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pitch");
    QTest::addColumn<QString>("styles");
    // The style string becomes the four flags below, one letter each; the rows cover every pitch
    // value, a colour with an identifier and one without, and a negative size.
    QTest::newRow("plain scheme colour") << "MS Sans Serif" << 0x80000008u << 8 << 0 << "";
    QTest::newRow("bold underline red") << "Arial" << 0x000000FFu << 12 << 1 << "bu";
    QTest::newRow("all styles unnamed colour") << "Courier New" << 0x00123456u << 10 << 2 << "bius";
    QTest::newRow("clNone") << "X" << 0x1FFFFFFFu << 72 << 0 << "i";
    QTest::newRow("negative size") << "Y" << 0x80000018u << -13 << 0 << "s";
}

void TestSettings::fontRoundTrip() {
    QFETCH(QString, name);
    QFETCH(uint, colour);
    QFETCH(int, size);
    QFETCH(int, pitch);
    QFETCH(QString, styles);
    FontSetting font;
    font.name = name.toStdString();
    font.colour = colour;
    font.size = size;
    font.pitch = FontPitch(pitch);
    font.bold = styles.contains('b');
    font.italic = styles.contains('i');
    font.underline = styles.contains('u');
    font.strikeOut = styles.contains('s');

    TempWorkDir dir;
    ConfigFile ini(dir.configFile());
    ini.writeFont("Fonts", "Memos", font);
    FontSetting read;
    // readFont returns the font it read, and the comparison covers every field, so any field the
    // text form loses fails the row.
    QCOMPARE(ini.readFont("Fonts", "Memos", read), font);
}

void TestSettings::fontEntryText() {
    FontSetting font;
    font.name = "MS Sans Serif";
    font.colour = 0x80000008;
    font.size = 8;
    // The form is name, colour, size, pitch letter, style letters; this colour has an identifier,
    // the default pitch writes "d" and no styles leave the last field empty.
    QCOMPARE(encodeFontEntry(font), std::string("MS Sans Serif,clWindowText,8,d,"));
    font.bold = font.underline = true;
    font.colour = 0x00ABCDEF;
    font.pitch = FontPitch::Fixed;
    // A colour without an identifier is written as "$" and eight hex digits; Fixed pitch writes
    // "f".
    QCOMPARE(encodeFontEntry(font), std::string("MS Sans Serif,$00ABCDEF,8,f,bu"));
    // The first identifier of a value wins: clHighlight and clActiveCaption differ,
    // but clBlack is searched before every scheme colour.
    QCOMPARE(colourText(0), std::string("clBlack"));
    // Identifiers are matched in any letter case, and a colour may also be "$" hex or plain
    // decimal.
    QCOMPARE(*parseColour("CLRED"), 0x000000FFu);
    QCOMPARE(*parseColour("$00ABCDEF"), 0x00ABCDEFu);
    QCOMPARE(*parseColour("255"), 255u);
}

void TestSettings::fontEntryRejected_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("no comma") << "Arial";
    // Only four fields here; an entry needs five.
    QTest::newRow("three commas") << "Arial,clRed,12,";
    QTest::newRow("size not a number") << "Arial,clRed,big,d,b";
    QTest::newRow("bad colour") << "Arial,reddish,12,d,b";
    QTest::newRow("empty") << "";
}

void TestSettings::fontEntryRejected() {
    QFETCH(QString, entry);
    TempWorkDir dir;
    ConfigFile ini(dir.configFile());
    ini.writeString("Fonts", "Memos", entry.toStdString());
    FontSetting font;
    font.name = "Keep";
    font.size = 33;
    const FontSetting before = font;
    // readFont hands back the font it was given when the entry is rejected, so the marker name and
    // size prove nothing was overwritten.
    QCOMPARE(ini.readFont("Fonts", "Memos", font), before);
}

void TestSettings::fontStylesAnyOrder() {
    const auto a = decodeFontEntry("A,clRed,9,x,ub");
    // Repeated and unknown style letters are ignored, so "bbuzq" means the same styles as "ub".
    const auto b = decodeFontEntry("A,clRed,9,x,bbuzq");
    QVERIFY(a && b);
    QCOMPARE(*a, *b);
    QVERIFY(a->bold && a->underline && !a->italic && !a->strikeOut);
    QCOMPARE(a->pitch, FontPitch::Default); // an unknown pitch keeps the default
}

void TestSettings::fileWithOnlyMainPath() {
    TempWorkDir dir;
    writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
    ConfigFile ini(dir.configFile());
    Settings settings;
    readMainPath(ini, settings);
    // The list file's path is derived from Main Path as that directory plus "/listlist.txt".
    QCOMPARE(settings.listListPath, dir.file("listlist.txt"));
    readSettings(ini, settings);
    QCOMPARE(settings.backupDir, std::string("ERROR"));
    QCOMPARE(settings.characterDir, std::string("Error"));
    QCOMPARE(settings.startPage, std::string("Error"));
    QVERIFY(!settings.traitsOn && !settings.birthdaysOn && !settings.facialOn);
    // readSettings writes Backup and Character Files back into the file, but none of the other
    // placeholders.
    QCOMPARE(readFile(dir.configFile()), "[Paths]\r\nMain Path=" + dir.path().toStdString() +
                                             "\r\nBackup=ERROR\r\nCharacter Files=Error\r\n");
    writeSettings(ini, settings);
    // writeSettings writes every path key, a blank line, then [Options]; Pronounceable is left out
    // while it is off.
    QCOMPARE(readFile(dir.configFile()),
             "[Paths]\r\nMain Path=" + dir.path().toStdString() +
                 "\r\nBackup=ERROR\r\nCharacter Files=Error\r\nTraits=ERROR\r\nLoader=Error\r\n"
                 "Page=Error\r\n\r\n[Options]\r\nTraits=0\r\nBirthdays=0\r\nFacial Desc=0\r\n");
}

void TestSettings::readsTheStoredValues() {
    TempWorkDir dir;
    // Section and key names match in any case; "0x1" and "2" read as on, while "yes" reads as off.
    writeFile(dir.configFile(), "[options]\r\ntraits=0x1\r\nBirthdays=yes\r\nFacial Desc=2\r\n"
                                "[PATHS]\r\nmain path=c:\\\r\nPage=Plots\r\nLoader=kate\r\n");
    ConfigFile ini(dir.configFile());
    Settings settings;
    readMainPath(ini, settings);
    // A drive root such as "c:\" becomes "/", and the list path follows it.
    QCOMPARE(settings.mainPath, std::string("/"));
    QCOMPARE(settings.listListPath, std::string("/listlist.txt"));
    readSettings(ini, settings);
    QVERIFY(settings.traitsOn);
    QVERIFY(!settings.birthdaysOn);
    QVERIFY(settings.facialOn);
    QCOMPARE(settings.startPage, std::string("Plots"));
    QCOMPARE(settings.loaderProgram, std::string("kate"));
}

void TestSettings::installedSettingsGolden() {
    TempWorkDir dir;
    ConfigFile ini(dir.configFile());
    // Backup is derived as Main Path plus "/Backups", and Character Files as the home directory
    // plus "/people"; the three options are on.
    writeInstalledSettings(ini, "/opt/pelvan", defaultMemoFont());
    const std::string home = homeDirectory();
    QCOMPARE(readFile(dir.configFile()),
             "[Paths]\r\nMain Path=/opt/pelvan\r\nBackup=/opt/pelvan/Backups\r\nCharacter Files=" +
                 home +
                 "/people\r\nTraits=trait.obj\r\nLoader=notepad\r\nPage=Characters\r\n\r\n"
                 "[Options]\r\nTraits=1\r\nBirthdays=1\r\nFacial Desc=1\r\n\r\n"
                 "[Fonts]\r\nMemos=" +
                 encodeFontEntry(defaultMemoFont()) + "\r\n");
}

void TestSettings::pronounceableStoredOnceTurnedOn() {
    TempWorkDir dir;
    ConfigFile ini(dir.configFile());
    Settings settings;
    writeSettings(ini, settings);
    // A default Settings with Pronounceable off writes no Pronounceable key at all.
    QVERIFY(readFile(dir.configFile()).find("Pronounceable") == std::string::npos);
    readSettings(ini, settings);
    QVERIFY(!settings.pronounceableOn);
    // The order true then false shows that once the key has been written, turning it off writes
    // "Pronounceable=0" rather than dropping it.
    for (bool on : {true, false}) {
        settings.pronounceableOn = on;
        writeSettings(ini, settings);
        QVERIFY(
            readFile(dir.configFile()).find(on ? "Pronounceable=1\r\n" : "Pronounceable=0\r\n") !=
            std::string::npos);
        Settings read;
        readSettings(ini, read);
        QCOMPARE(read.pronounceableOn, on);
    }
}

void TestSettings::writeFailureStopsTheBatch() {
    TempWorkDir dir;
    // The configuration file's name is taken by a directory: nothing can be written.
    QDir(dir.path()).mkpath("config/pelvan.ini");
    ConfigFile ini(dir.configFile());
    Settings settings;
    try {
        // The first failed write throws, so writeSettings never returns normally here.
        writeSettings(ini, settings);
        QFAIL("writing into a directory succeeded");
    } catch (const FileError& error) {
        QCOMPARE(QString::fromStdString(error.what()),
                 QString::fromStdString("Unable to write to " + dir.configFile()));
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
