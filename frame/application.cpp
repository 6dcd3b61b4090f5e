#include "application.h"

#include "pictures.h"
#include "startupprobe.h"
#include "suitestyle.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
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

namespace {

/// Enter (the main key or the keypad's) presses the push button that has the keyboard focus, as
/// Space does. The screens' buttons are not their window's automatic default (a screen names its
/// own default button where it has one), and Qt gives Enter only to a default button: without
/// this, Enter on a focused "Suivant" or "OK" would do nothing, while the ring shows it ready.
class EnterPressesFocusedButton : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        // A default button (or one that becomes it on focus) already takes Enter itself.
        if (!button || button->autoDefault() || button->isDefault() || !button->hasFocus())
            return false;
        if (button->isEnabled() && !key->isAutoRepeat())
            button->click();
        return true;
    }
};

void installKeyboardRules(QApplication* application)
{
    static const QString Name = QStringLiteral("orvik_enterpressesfocusedbutton");
    if (application->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
        return;
    auto* rule = new EnterPressesFocusedButton(application);
    rule->setObjectName(Name);
    application->installEventFilter(rule);
}

} // namespace

void initialiseSuite()
{
    initPictures();
    installQtTranslations();
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setStyle(new SuiteStyle);
        installKeyboardRules(application);
    }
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
