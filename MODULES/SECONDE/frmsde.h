// Ravuzoz's composer: the common teachings with their hours, the two exploration slots and the
// optional teaching chosen from lists read from Options2de, the weekly total and the bac series
// the chosen teachings lead to.
#pragma once

#include "exercisescreen.h"
#include "ravuzoz.h"

#include <QCursor>
#include <array>
#include <memory>
#include <span>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace orvik {
class ClickLabel;
namespace db {
    class Connection;
    class Recordset;
}
}

namespace orvik::ravuzoz {

/// An exploration slot or the optional choice: the teaching it holds (none: empty abbreviation,
/// 0 hours, empty profiles) and whether it is settled.
struct Choix {
    QString IntituleCourt;
    QString Abrege;
    Heures Horaires;
    QString Profil;
    QString Profil2;
    bool tient = false;  ///< holds a teaching
    bool regle = false;  ///< settled
};

class Frmsde : public ExerciseScreen {
    Q_OBJECT
public:
    static constexpr int LignesExploration1 = 5;
    static constexpr int LignesExploration2 = 17;
    static constexpr int InfosExploration2 = 13; ///< the rows under the second list's heading have none
    static constexpr int LignesFacultatives = 7;

    /// Loads the composer: opens the database (relative form) on Options2de in Classement order.
    explicit Frmsde(Platform& platform, QWidget* parent = nullptr);
    ~Frmsde() override;

    void Form_Load();
    void Form_Unload();

    /// Opens the list of slot 0 or 1.
    void EtiOption_Click(int slot);
    void EtiChxOpt1_Click(int position);
    void EtiChxOpt2_Click(int position);
    /// Opens the optional list.
    void EtiOptComp_Click();
    void EtiOptC_Click(int position);
    /// "Je ne prends pas d'enseignement facultatif".
    void Commande1_Click();
    void EtiOpt1Info_Click(int position);
    void EtiOpt2Info_Click(int position);
    void EtiOptCInfo_Click(int position);
    void EtiModule_Click();
    void cmdPlus_Click();
    void CmOKInfo_Click();
    /// "Avant de quitter...": the professor's closing screen.
    void CmdProf_Click();
    /// Ends the program at once.
    void DesStop_Click();

    /// Writes the total and the profile sentence, shown once the three choices are settled.
    void CalculerTotalHeures();

    // The common teachings.
    QGroupBox* CadCommuns;
    QLabel* EtiModule; ///< "Accompagnement individualisé", clickable
    // The exploration slots and the optional choice.
    QGroupBox* CadOption;
    std::array<ClickLabel*, 2> EtiOption {};
    std::array<QLabel*, 2> EtiOptHeure {};
    QGroupBox* CadOptComp;
    ClickLabel* EtiOptComp;
    QLabel* EtiOptCHeure;
    // The instruction, the lists and the information panel.
    QFrame* CadConsi;
    QGroupBox* CadOptObl1;
    std::array<ClickLabel*, LignesExploration1> EtiChxOpt1 {};
    std::array<ClickLabel*, LignesExploration1> EtiOpt1Info {};
    QGroupBox* CadOptObl2;
    std::array<ClickLabel*, LignesExploration2> EtiChxOpt2 {};
    std::array<ClickLabel*, InfosExploration2> EtiOpt2Info {};
    QGroupBox* CadChxOptC;
    std::array<ClickLabel*, LignesFacultatives> EtiOptC {};
    std::array<ClickLabel*, LignesFacultatives> EtiOptCInfo {};
    QPushButton* Commande1;
    QGroupBox* CadInfo;
    QLabel* EtiInfoTitr;
    QLabel* EtiInfoTxt;
    QPushButton* CmOKInfo;
    // The total, the profile and the buttons.
    QLabel* EtiTotHT;
    QGroupBox* CadBac;
    QLabel* EtiBac1;
    QPushButton* cmdPlus;
    QPushButton* CmdProf;
    PictureLabel* DesStop;

    /// The two exploration slots and the optional choice.
    std::array<Choix, 2> CaseExploration;
    Choix ChoixFacultatif;
    /// The rows of the list on screen, by display position.
    std::array<LigneOption, MaxExploration> LignesAffichees;
    /// The slot whose list was opened last.
    int CaseCourante = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void viderCase(int slot);
    void viderFacultatif();
    void remplirCase(int slot, const LigneOption& ligne);
    void montrerInfo(const LigneOption& ligne);
    void montrerInfo(const QString& titre, const QString& texte);
    void cacherListes();
    /// Makes a list's row labels and their Info labels, `pas` twips apart; the rows from
    /// `premierSousTitre` sit under the heading `sousTitre`, one step lower, on a lighter background.
    void creerLignes(QGroupBox* cadreListe, const QString& nomLigne, std::span<ClickLabel*> lignes,
        const QString& nomInfo, std::span<ClickLabel*> infos, int pas, int premierSousTitre, const QString& sousTitre,
        void (Frmsde::*clicLigne)(int), void (Frmsde::*clicInfo)(int));
    /// Shows the offered rows one under the other from the top; the labels left over are hidden.
    /// The rows from `premierSousTitre` on (in `lignes`) start at that position, under their heading.
    void construireListe(const QList<LigneOption>& lignes, const QList<int>& rangs,
        std::span<ClickLabel* const> etiquettes, std::span<ClickLabel* const> infos, int premierSousTitre);
    /// A list whose rows all close up, whatever heading they pass under.
    static constexpr int ToutesSerrees = MaxExploration;

    QCursor m_main; ///< the hand over what can be clicked, made once for the screen's many labels
    std::unique_ptr<db::Connection> m_connexion;
    std::unique_ptr<db::Recordset> m_options;
};

} // namespace orvik::ravuzoz
