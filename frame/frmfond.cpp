#include "frmfond.h"

#include "application.h"
#include "dressing.h"
#include "nativewindow.h"
#include "pictures.h"
#include "qtplatform.h"
#include "startupprobe.h"
#include "units.h"
#include "widgets.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvik {

namespace {
constexpr int PictureWidth = 1800, PictureHeight = 1200; // pixels
constexpr quint32 BackColour = 0xC0C0C0;
}

FrmFond::FrmFond(Platform& platform, const ExerciseProgram& program, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_program(program)
{
    setObjectName(QStringLiteral("FrmFond"));
    Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint;
    if (!chainRow(program.program).backgroundInTaskBar)
        flags |= Qt::Tool; // a tool window has no entry in the task bar
    setWindowFlags(flags);
    setWindowTitle(QString());
    setBackColour(this, BackColour);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    clearCaption(this); // Qt would name it after the program in the window lists
    // Its icon is the suite's, which every window takes from the application.

    sendBackground();
}

FrmFond::~FrmFond() = default;

void FrmFond::sendBackground()
{
    if (!windowSystemDrawsBackgrounds()) {
        backgroundSent();
        return;
    }
    // The screen paints nothing: what it would paint is the window system's.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_sendingSize = size();
    m_sending = std::make_unique<WindowSystemBackground>(
        this, bgrToRgb(BackColour), QStringLiteral("suite/fond"), QSize(PictureWidth, PictureHeight));
}

void FrmFond::backgroundSent()
{
    if (m_sending && m_sending->wait()) {
        m_sending.reset();
        m_byWindowSystem = m_sendingSize;
        return;
    }
    m_sending.reset();
    m_byWindowSystem = QSize();
    // Painted by the screen itself: the colour, and the picture in a child.
    setAttribute(Qt::WA_PaintOnScreen, false);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    if (findChild<PictureLabel*>(QStringLiteral("fond"), Qt::FindDirectChildrenOnly))
        return;
    auto* fond = new PictureLabel(QStringLiteral("suite/fond"), QSize(PictureWidth, PictureHeight), this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->move(0, 0);
    fond->show();
}

QPaintEngine* FrmFond::paintEngine() const
{
    return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

void FrmFond::showEvent(QShowEvent* event)
{
    // Shown once the window system holds the background (sent while the program went on).
    if (m_sending)
        backgroundSent();
    QWidget::showEvent(event);
}

void FrmFond::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The window system repeats a background smaller than the window: a larger one replaces it.
    if (drawnByWindowSystem() && (width() > m_byWindowSystem.width() || height() > m_byWindowSystem.height())) {
        sendBackground();
        backgroundSent();
    }
}

void FrmFond::Form_Load()
{
    setStartupScreen(QStringLiteral("FrmIntro")); // the program has started once its introduction shows
    m_intro = new FrmIntro(m_platform, m_program, this);
    showMaximized();
    m_platform.showModal(m_intro);
    m_platform.endProgram();
}

int runExerciseProgram(int argc, char** argv, const ExerciseProgram& program)
{
    QtPlatform platform;
    Application app(argc, argv, program.caption, platform);
    return runProgram(platform, [&] {
        auto* fond = new FrmFond(platform, program);
        fond->Form_Load();
    });
}

} // namespace orvik
