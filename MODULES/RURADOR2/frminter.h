// The selection screen: ten series of twelve jobs; in each the pupil picks three in order of
// preference, moves and swaps them between the three places, reads a job's description, and
// confirms the series. After the tenth the result screen opens.
#pragma once

#include "ecran.h"
#include "modinter.h"

#include <QStringList>
#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvik {
class ClickLabel;
class DragLayer;
struct Drop;
class FrmIntro;
class PictureLabel;
namespace db {
    class Connection;
    class Recordset;
}
namespace interests {
    class DialogueImpression;
}
}

namespace orvik::rurador2 {

class FrmInter : public Ecran {
    Q_OBJECT
public:
    /// Loads the screen: opens its database pair first. `intro` is the introduction screen that
    /// the load unloads (none in tests).
    FrmInter(Platform& platform, interests::DialogueImpression& impression, FrmIntro* intro);
    ~FrmInter() override;

    /// Closes the screen's recordset, then its connection.
    void Form_Unload();

    void ListeMet_Click();
    void ListeMet_DblClick();
    /// 0 "Sélectionner", 2 "Annuler".
    void CmdChoix_Click(int index);
    void CmdAide_Click();
    void CmOK_Click();
    /// Place k dropped on place i.
    void EtiChoisi_DragDrop(int i, int k);
    /// Place k dropped on the list.
    void ListeMet_DragDrop(int k);
    void CmdModif_Click();
    void CmdConfirm_Click();
    void CmdOKConsi_Click();
    void PicListe_Click();

    QLabel* Etiquette1;
    QLabel* LabCompteur;
    PictureLabel* Deslogo;
    PictureLabel* PicListe;
    QLabel* EtiConsi;
    QListWidget* ListeMet;
    /// The hidden list beside ListeMet: the position in the series ("0" to "11") of each line.
    QStringList ListePoint;
    std::array<QLabel*, 1> EtiTitChoix {};
    std::array<PictureLabel*, 1> DesPerso {};
    std::array<QLabel*, NombreChoix> EtiRang {};
    std::array<QLabel*, NombreChoix> EtiChoisi {};
    QLabel* Etiquette2;
    std::array<QLabel*, 1> EtiMess {};
    QPushButton* CmdConfirm;
    QPushButton* CmdModif;
    QFrame* PicChoix;
    QLabel* EtiMetier;
    std::array<QPushButton*, 3> CmdChoix {}; // elements 0 and 2
    QPushButton* CmdAide;
    QFrame* PicAide;
    QLabel* EtiAidMet;
    QLabel* EtiAide;
    QPushButton* CmOK;
    QGroupBox* CadConsi;
    QLabel* Etiquette3;
    PictureLabel* DesConsi;
    QPushButton* CmdOKConsi;

    /// The position in the series of the job in each place.
    std::array<short, NombreChoix + 1> PosChoix {};
    /// The position of the job last clicked in the list.
    short PosChoisie = 0;

    /// The drags of the places: a press on a place (an empty one too, any button) drags it.
    DragLayer* Glisser;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// A place dropped on another place, or on the panel (the list's drop, which it also takes
    /// while the list is disabled); elsewhere nothing.
    void deposer(const Drop& drop);
    void Form_Load(FrmIntro* intro);
    void remplirSerie();
    void montrerChoix(int ligne);
    bool placeVide(int i) const;

    interests::DialogueImpression& m_impression;
    std::unique_ptr<db::Connection> m_connexion;
    std::unique_ptr<db::Recordset> m_metiers;
};

} // namespace orvik::rurador2
