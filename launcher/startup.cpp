#include "startup.h"

#include "application.h"
#include "frmmain.h"

#include <QApplication>

namespace orvik::launcher {

int runLauncher(Platform& platform)
{
    return orvik::runProgram(platform, [&] {
        FrmMain menu(platform);
        menu.show();
        QApplication::exec();
    });
}

} // namespace orvik::launcher
