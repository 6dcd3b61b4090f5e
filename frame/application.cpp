#include "application.h"

#include "pictures.h"
#include "startupprobe.h"
#include "suitestyle.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures_stored);
}

namespace orvik {

void installQtTranslations()
{
    // Qt's own words (standard buttons, the print dialog, ...) in French, from the translations
    // the system installs with Qt. Loaded once per process; without them Qt speaks English.
    static QTranslator* qtFrench = nullptr;
    if (qtFrench || !QCoreApplication::instance())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    qtFrench = translator;
}

void initialiseSuite()
{
    initPictures();
    installQtTranslations();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setStyle(new SuiteStyle);
    if (const QPixmap icon = picture(QStringLiteral("suite/icone"), QSize(64, 64)); !icon.isNull())
        QApplication::setWindowIcon(QIcon(icon));
}

Application::Application(int& argc, char** argv, const QString& name, Platform& platform)
    : QApplication(argc, argv)
    , m_platform(platform)
{
    setApplicationName(name);
    initialiseSuite();
#ifdef ORVIK_STARTUP_PROBE
    armStartupProbe(this); // benchmark builds only
#endif
}

Failure outOfMemory()
{
    return Failure(7, QStringLiteral("Mémoire insuffisante."));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Failure& f) {
        m_platform.fail(f);
    } catch (const std::bad_alloc&) {
        m_platform.fail(outOfMemory());
    }
}

int runProgram(Platform& platform, const std::function<void()>& startUp)
{
    try {
        startUp();
    } catch (const Failure& f) {
        platform.fail(f);
    } catch (const std::bad_alloc&) {
        platform.fail(outOfMemory());
    }
    platform.endProgram();
    return 0; // not reached: ending the program ends the process
}

} // namespace orvik
