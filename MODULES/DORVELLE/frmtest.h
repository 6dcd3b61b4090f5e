// Dorvelle's exercise screen: ten jobs drawn at random, for each the pupil sets the pointer on
// the gauge of study levels and presses "OK"; the score after the tenth.
#pragma once

#include "exercisescreen.h"
#include "randomorder.h"
#include "widgets.h"

#include <array>

class QFrame;
class QPushButton;

namespace orvik {
class TextLabel;
class DragLayer;
class LineControl;
class Platform;
struct Drop;
struct DragSource;
} // namespace orvik

namespace orvik::dorvelle {

class FrmTest : public ExerciseScreen {
    Q_OBJECT
public:
    /// Makes the screen and runs its load: the table read, the jobs drawn, the first job shown.
    explicit FrmTest(Platform& platform, QWidget* parent = nullptr);
    ~FrmTest() override;

    // Left half.
    PictureLabel* DesLogo;
    TextLabel* Etiquette2;
    TextLabel* Etiquette1;
    TextLabel* LabMetier;
    PictureLabel* Picture2;
    TextLabel* EtiMetier;
    TextLabel* EtiErreur;
    QFrame* CadRep;
    TextLabel* EtiRep;
    TextLabel* EtiRep2;
    QPushButton* CmdCont;
    QFrame* CadScore;
    TextLabel* EtiScore;
    TextLabel* EtiComScore;
    QPushButton* CmdScore;
    TextLabel* EtiRem;
    PictureLabel* DesStop;
    // Right half: the pointer's frame, the gauge, the levels.
    PictureLabel* Picture1;
    QFrame* CadPointeur;
    PictureLabel* DesPointeur;
    TextLabel* EtiPointeur;
    QFrame* CadJauge;
    LineControl* LigJauge;
    QFrame* CadNiveau;
    std::array<ClickLabel*, 8> EtiNiveau {};
    QPushButton* CmdOK;

    void Form_Load();
    /// A drag of the pointer starts: it hides, the grab height is kept.
    void DesPointeur_MouseDown(const DragSource& source);
    /// The drag has ended: in the pointer's frame the pointer moves there, anywhere else a beep.
    void DragDrop(const Drop& drop);
    void EtiNiveau_Click(int i);
    void CmdOK_Click();
    void CmdCont_Click();
    void CmdScore_Click();
    void DesStop_Click();

    /// The remaining draw, the current job first.
    const RandomOrder& Tirage() const { return m_tirage; }
    int NumMetier() const { return m_numMetier; }
    /// The pointer's top, in twips from the top of the gauge frames.
    double hautPointeur() const { return m_hautPointeur; }
    DragLayer& dragLayer() const { return *m_drag; }

private:
    void montrerMetier();
    /// Puts the pointer's top at `haut` and the bar and the "NIVEAU" label beside it.
    void placerPointeur(double haut);
    void remettreJauge();
    void montrerScore();

    DragLayer* m_drag;
    RandomOrder m_tirage;
    int m_numMetier = 0;
    double m_hautPointeur = 0;   // twips, in the pointer frame
    double m_priseY = 0;         // PriseY
};

} // namespace orvik::dorvelle
