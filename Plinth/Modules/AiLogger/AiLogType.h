#pragma once
// What kind of decision a computer player's log entry records; the kind picks its colour.
namespace Plinth::Modules::LogAI {

enum class AiLogType : int {
    General = 0,
    BidStrategy = 1,
    BidCalculation = 2,
    AnalysisGood = 3,
    AnalysisBad = 4,
    AnalysisNeutral = 5,
    MajorStrategy = 6,
    PlayStrategy = 7,
    PlayCalculation = 8,
};

} // namespace Plinth::Modules::LogAI
