// Fasmir's exercise screen: five personas in random order; for each, the pupil takes from the
// list, in order, the school years of its path after "TROISIEME". Wrong picks are counted; each
// finished persona gets a verdict, and the score frame judges the errors of the whole run.
#pragma once

#include "fzmodule.h"
#include "randomorder.h"
#include "exercisescreen.h"
#include "widgets.h"

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvik {
class Platform;
}

namespace orvik::fasmir {

class Fzform : public ExerciseScreen {
    Q_OBJECT
public:
    /// The screen, loaded: the personas drawn in random order, the first one shown.
    explicit Fzform(Platform& platform);

    QLabel* Label1;
    PictureLabel* Image4;
    std::array<PictureLabel*, NbPersos> ImagePerso {};
    QLabel* EtiqMétier;
    QLabel* EtiqCommentaire;
    std::array<QLabel*, 2> LabTitr {};
    QLabel* Etiquette2;
    QListWidget* ListeAnnée;
    QPushButton* CmdOK;
    PictureLabel* PicClasse;
    QLabel* Etiquette1;
    std::array<QLabel*, NbAnneesAff> AnnéeAff {};
    QLabel* EtiErreur;
    QLabel* EtiqScore;
    QPushButton* CmdSuite;
    QFrame* CadScore;
    QLabel* EtiScor1;
    QLabel* EtiScor2;
    QPushButton* CmdScor;
    PictureLabel* DesStop;

    void Form_Load();
    void ListeAnnée_Click();
    void ListeAnnée_DblClick();
    void CmdOK_Click();
    void CmdSuite_Click();
    void CmdScor_Click();
    void DesStop_Click();

    // The run (the names of the exercise's own variables).
    RandomOrder OrdrePersos;
    short PersoCourant = 0;
    short NumPerso = 0;
    short DecalageListe = 1;
    short PositionChoisie = 0;
    short ScorePerso = 1;
    short NbAnneesPlacees = 0;
    bool SelectionFaite = false;
    short NbErreurs = 0;

private:
    /// The persona the draw holds now, from its start: its path empty, the 24 years listed.
    void commencerPerso();
    /// The current persona's wish, plan and portrait.
    void montrerPerso();
    /// The list holds the 24 years again, in order, nothing selected.
    void remplirListe();
    /// The path is complete: the persona's verdict, no more picks until the next one.
    void finirPerso();
    /// The score frame, filled from the errors of the whole run.
    void ouvrirScore();

    bool m_remplissage = false; // the list is being changed by the program, not by the pupil
    bool m_persoFini = false; // at least one persona was finished
};

} // namespace orvik::fasmir
