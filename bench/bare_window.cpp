// The yardstick of the start-up benchmark: the bare Qt Widgets program, one window showing one
// label (so that it too finds and loads a font), measured by the same probe as the programs.
#include "startupprobe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orvik::armStartupProbe(&app);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fenêtre"));
    window.setCentralWidget(new QLabel(QStringLiteral("Orvik2 Collège"), &window));
    window.resize(638, 455); // the size of the launcher's menu
    window.show();
    return app.exec();
}
