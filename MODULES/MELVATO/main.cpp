// Melvato, "Le Lexidor des métiers": the job dictionary. It opens on its menu and ends from it.
#include "application.h"
#include "frmmenu.h"
#include "qtplatform.h"

int main(int argc, char** argv)
{
    orvik::QtPlatform platform;
    orvik::Application app(argc, argv, QStringLiteral("Le Lexidor des métiers"), platform);
    // Between two screens no window is visible; the program ends only from its menu.
    app.setQuitOnLastWindowClosed(false);
    return orvik::runProgram(platform, [&] {
        orvik::melvato::FrmMenu menu(platform);
        menu.executer();
    });
}
