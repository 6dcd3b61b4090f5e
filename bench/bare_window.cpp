// The yardstick of the start-up benchmark: Qt Widgets showing one empty window, nothing more.
#include "startupprobe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    orvik::armStartupProbe(&app);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fenêtre"));
    window.resize(632, 429);
    window.show();
    return app.exec();
}
