// The baseline of the start-up measurement: a bare Qt main window of a given
// size, shown as soon as the application object exists.
//   startup_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QMainWindow window;
    if (arguments.size() == 3)
        window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    window.show();
    return QApplication::exec();
}
