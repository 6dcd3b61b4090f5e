// "Méthodes...": twelve questions around "MOI", "LES METIERS" and "LES FORMATIONS",
// opened one by one from their question marks, and the conclusion under "PROJET ".
#pragma once

#include "screenparts.h"

#include <QDialog>
#include <QLine>
#include <QRect>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace orvik {
class ClickLabel;
class PictureLabel;
}

namespace orvik::launcher {

class FrmMetho : public QDialog {
public:
    static constexpr int MarkCount = 12;

    explicit FrmMetho(QWidget* parent = nullptr);

    /// The conclusion shown under "PROJET ".
    static QString conclusion();

    // Handlers.
    void Form_Load();
    void Dessin1_Click(int index);
    void Etiquette4_Click();
    void CmdOKComm_Click();
    void Commande1_Click();
    void Dessin2_Click();

    // The screen's own values.
    std::array<QString, 19> TexteQuestion;
    qint16 NbQuestionsVues = 0;

    // Controls.
    PictureLabel* DesLogo = nullptr;
    QLabel* Etiquette2 = nullptr;
    QLabel* Etiquette3 = nullptr;
    std::array<QRect, 3> Forme1 {}; // circles, in twips
    std::array<QLabel*, 3> Etiquette1 {};
    std::array<QLine, 3> Ligne1 {}; // in twips
    ClickLabel* Etiquette4 = nullptr;
    std::array<PictureLabel*, MarkCount> Dessin1 {};
    QFrame* CadComm = nullptr;
    QLabel* EtiComm = nullptr;
    QPushButton* CmdOKComm = nullptr;
    QLabel* EtiConsi = nullptr;
    PictureLabel* DesConsi = nullptr;
    QPushButton* Commande1 = nullptr;
    PictureLabel* Dessin2 = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ChargerTextes();
    void showComment(const QString& text);

    Texture m_background;
};

} // namespace orvik::launcher
