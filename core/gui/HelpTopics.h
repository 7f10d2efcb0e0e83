#pragma once

namespace qv::HelpTopic {

// The help-book pages ("<topic>.html") of the windows that set their topic from here;
// each window has a page of its own.
inline constexpr int VerificationPeriods = 120;
inline constexpr int OneWheel = 250;
inline constexpr int ManyWheels = 260;
inline constexpr int Classes = 270;
inline constexpr int Companions = 280;
inline constexpr int Precursors = 300;
inline constexpr int Monitor = 310;
inline constexpr int Followers = 320;
inline constexpr int AmbataMethod = 400;
inline constexpr int AllAbout90 = 410;
inline constexpr int Cycles = 450;
inline constexpr int AbsentNumbers = 460;
inline constexpr int Last360 = 470;
inline constexpr int DelayTable = 480;
inline constexpr int PivotAmbo = 700;
inline constexpr int CaseDetail = 710;
inline constexpr int WheelCombinations = 720;

}  // namespace qv::HelpTopic
