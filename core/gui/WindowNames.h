#pragma once

#include <QString>

namespace qv::WindowName {

// The names under which the child windows are registered and shown; each is also the
// window's objectName.
inline const QString Archive = QStringLiteral("archivio");
inline const QString Spy = QStringLiteral("Simpa90");
inline const QString Cycles = QStringLiteral("CcliTop");
inline const QString Precursors = QStringLiteral("NumeriPrecursori");
inline const QString Last360 = QStringLiteral("UndiciRuote");
inline const QString AmbataMethod = QStringLiteral("Metodino");
inline const QString AllAbout90 = QStringLiteral("Ambate_FrmNN");
inline const QString WheelCombinations = QStringLiteral("CombinazioniDiRuote");
inline const QString AbsentNumbers = QStringLiteral("UltimePresenze");
inline const QString PivotAmbo = QStringLiteral("AmboCardine");
inline const QString MiniDrawList = QStringLiteral("Estrazioni_minielenco");
inline const QString OneWheel = QStringLiteral("UnaRuota");
inline const QString Followers = QStringLiteral("Dopo");
inline const QString Workbench = QStringLiteral("Supernumber");
// Opened only by the spy window, which fills it first.
inline const QString VerificationPeriods = QStringLiteral("Distribuzione");
// Opened only by the windows that feed or fill them, or by nothing (the delay table).
inline const QString Monitor = QStringLiteral("Monitor90");
inline const QString Classes = QStringLiteral("Formazioni");
inline const QString Companions = QStringLiteral("Simpatici");
inline const QString ManyWheels = QStringLiteral("Novanta");
inline const QString DelayTable = QStringLiteral("Frm_Ritardi");
inline const QString CaseDetail = QStringLiteral("Spiega");

}  // namespace qv::WindowName
