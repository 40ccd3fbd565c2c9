// The yardstick for the window program's start: the least a Qt Widgets program
// does to put a window of the same size on the screen. With --hangul it also
// shows one line of Korean text in the default font, which is what any window
// with Korean text pays for fonts at least.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal window"));
    window.resize(744, 515);
    if (argc > 1 && std::strcmp(argv[1], "--hangul") == 0) {
        auto* label = new QLabel(QStringLiteral("단위 환산 프로그램"), &window);
        label->move(8, 8);
    }
    window.show();
    return application.exec();
}
