// Vaduradi's diagram of a large company: the three functions (step 0), then the seventeen
// services with their descriptions (step 1), then ten jobs to place in their service (step 2),
// and the score frame.
#pragma once

#include "modentr.h"
#include "exercisescreen.h"
#include "widgets.h"

#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace orvik {
class FrmIntro;
class LineControl;
class Platform;
class PictureQuiz;
class ProfBubble;
} // namespace orvik

namespace orvik::vaduradi {

/// A service's label: it reports the mouse moving over it, so that it can take its own pointer.
class ServiceLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;
signals:
    void moved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

class FrmSchema : public ExerciseScreen {
    Q_OBJECT
public:
    /// The diagram, loaded; `intro` is the introduction screen its load unloads (none in tests).
    FrmSchema(Platform& platform, FrmIntro* intro = nullptr);

    // The diagram.
    PictureLabel* Picture1;
    QLabel* EtiCentre;
    std::array<QLabel*, NbFonctions> EtiFonc {};
    std::array<ClickLabel*, NbFonctions> EtiZone {};
    std::array<ServiceLabel*, NbServices> EtiServi {};
    std::array<ProfBubble*, 2> PicProf {};
    LineControl* Ligne2; ///< the description line
    LineControl* Ligne3; ///< the answer line
    // The left of the screen.
    PictureLabel* Logo;
    QLabel* EtiConsi;
    QLabel* EtiMetier;
    LineControl* Ligne4;
    QLabel* EtiErreur;
    QPushButton* CmdCont;
    PictureLabel* DesStop;
    // The three frames.
    QFrame* CadComm;
    QLabel* EtiTitre;
    QLabel* EtiComm;
    QPushButton* CmdOK;
    QFrame* CadResult;
    QLabel* EtiResult;
    QLabel* EtiCommResult;
    QPushButton* CmdOKResult;
    QFrame* CadScore;
    QLabel* EtiScor1;
    QLabel* EtiScor2;
    QPushButton* CmdScor;

    void Form_Load();
    void EtiFonc_Click(int i);
    void EtiZone_Click(int i);
    void EtiServi_Click(int i);
    void EtiServi_MouseMove(int i);
    void CmdOK_Click();
    void CmdCont_Click();
    void CmdOKResult_Click();
    void CmdScor_Click();
    void DesStop_Click();
    /// The tick of the 3000 ms timer: the bubble of the step.
    void Minuterie1_Timer();

    /// Wrong placements in the quiz.
    int NbErreurs() const;
    /// Timer ticks since the step's bubble was last reset (0 to 3).
    int NbTops() const;
    /// Which bubble the timer shows: 0 in steps 0 and 1, 1 in step 2.
    short NumBulle = 0;

    PictureQuiz& quiz() { return *m_quiz; }

private:
    /// The description box with a function's or a service's title and text; the line drawn
    /// to `lineEnd` when there is one, hidden otherwise.
    void decrire(const QString& titre, const QString& texte, const QPoint* lineEnd);
    /// The bends of the description or answer line from `from` to `to` (twips in the panel):
    /// around the labels and circles of the diagram, so that it crosses none.
    QList<QPoint> chemin(QPoint from, QPoint to) const;
    /// The pointer of a service's label: the icon of its function, or the default.
    void pointeurService(int i, bool propre);

    FrmIntro* m_intro;
    PictureQuiz* m_quiz;
    std::array<QCursor, NbFonctions> m_pointeurs;
};

} // namespace orvik::vaduradi
