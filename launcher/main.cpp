// Orvik2 Collège: the menu that starts the suite's exercise programs.
#include "application.h"
#include "qtplatform.h"
#include "startup.h"

int main(int argc, char** argv)
{
    orvik::QtPlatform platform;
    orvik::Application app(argc, argv, QStringLiteral("Orvik2 Collège"), platform);
    return orvik::launcher::runLauncher(platform);
}
