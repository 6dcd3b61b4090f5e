// Brisan, "Un métier, des diplômes": the jobs and diploma titles read from table PoBrisan, the
// judging of an answer against its key, and what each answer adds to the score line.
#pragma once

#include "frmintro.h"

#include <QString>
#include <array>

namespace orvik::brisan {

inline constexpr int NbLignes = 21;    // rows kept: 0 to 20
inline constexpr int NbCases = 6;      // diploma boxes: 0 to 5
inline constexpr int NbQuestions = 10; // rows asked: 0 to 9, each once

/// The rows of PoBrisan as the screen keeps them.
struct Diplomes {
    std::array<QString, NbLignes> MetierDpl;
    std::array<std::array<QString, NbCases>, NbLignes> Diplome; // the titles of boxes 0 to 5
    std::array<QString, NbLignes> BonneRep;
    int nbLignes = 0;
};

/// Reads table PoBrisan from BASEORVIK.MDB in the working directory (its own connection, closed
/// before returning): at most 21 rows, every field as text, a Null as an empty text. The ten rows
/// asked must be there, each with a key of ascending distinct box digits 0 to 5, or no answer
/// could pass: otherwise a failure (UnusableRows), as are a missing file, table or field.
void ChargerDiplomes(Diplomes& d);

/// Whether a key is one the pupil can give: box digits 0 to 5, ascending, at least one.
bool cleValide(const QString& cle);

/// The answer from the ticked boxes: the indexes of the ticked ones, ascending, written together.
QString reponseDe(const std::array<bool, NbCases>& cochees);

enum class Verdict {
    Vide,        ///< no box ticked: refused, nothing counted
    Juste,       ///< "TRES BIEN"
    TropDeCases, ///< more boxes than the key: "comporte des erreurs"
    Incomplete,  ///< every ticked box is right, some right box missing: "INCOMPLET"
    Inexacte,    ///< otherwise
};

/// Judges an answer against the key, in the order of the rules.
Verdict juger(const QString& reponse, const QString& cle);

/// The verdict word and sentence shown in the verdict frame.
QString motDuVerdict(Verdict v);
QString phraseDuVerdict(Verdict v);

/// Where the score line starts and the furthest it goes (the ruler's 0 and 20, twips).
inline constexpr int DebutScore = 255;
inline constexpr int FinScore = DebutScore + NbQuestions * 440;

/// How much a verdict moves the end of the score line, given the presses of "OK" on the job
/// before it: right at the first press 440, at the second 110, later nothing; incomplete 110.
int gain(Verdict v, int nbEssais);
/// The end of the score line after a gain: it never passes the ruler's 20.
int finApres(int x2, int gain);

/// The program as the frame starts it: its introduction and its exercise screen FrmBrisan.
ExerciseProgram programme();

} // namespace orvik::brisan
