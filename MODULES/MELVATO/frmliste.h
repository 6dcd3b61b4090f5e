// What the two list screens share: the database pair kept from load to unload, the list
// frame with its jobs, "Retour" and its picture, and the job sheet over the list frame.
#pragma once

#include "ecran.h"
#include "fichemetier.h"

#include <memory>

class QFrame;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace orvik {
class PictureLabel;
namespace db {
    class Connection;
    class Recordset;
}
namespace jobdata {
    class JobSheet;
}
}

namespace orvik::melvato {

class FrmListe : public Ecran {
    Q_OBJECT
public:
    ~FrmListe() override;

    /// Closes the screen's recordset and connection.
    void Form_Unload();

    void ListMetier_Click();
    void CmdQuit_Click();
    void DesQuit_Click();

    QGroupBox* CadList;
    QListWidget* ListMetier;
    QPushButton* CmdQuit;
    PictureLabel* DesQuit;
    jobdata::JobSheet* Fiche;

protected:
    static constexpr int Largeur = 12900;
    static constexpr int Hauteur = 9000;
    static constexpr int HautFiche = 1620; // top of the list frame and of the sheet

    FrmListe(Platform& platform, const QString& nom, const jobdata::StyleFiche& style);
    /// Opens the screen's connection and its recordset on table "Metiers".
    void ouvrirBase();
    void closeEvent(QCloseEvent* event) override;
    /// The red-bordered band at the top of the screen, of the given height in twips.
    QFrame* bandeTitre(int hauteur);
    /// Adds the lines of a scan to the (cleared) list.
    void remplirListe(const QStringList& titres);

    std::unique_ptr<db::Connection> m_connexion;
    std::unique_ptr<db::Recordset> m_metiers;
};

} // namespace orvik::melvato
