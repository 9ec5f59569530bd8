// What the camera client says of its camera after a sequence of what its
// connection attempts did: unreachable after three failed attempts in a
// row, whether refused or given up unanswered, and reachable again as soon
// as one connects.
#include "CameraReachability.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using lcipc::CameraReachability;

struct SequenceCase
{
    const char *name;
    // S start, B an attempt begins, F the attempt fails (a socket error),
    // A the camera answers, P a picture is shown, X stop.
    const char *events;
    CameraState state;
    int failed;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name << " \"" << c.events << '"';
}

class ReachabilityAfter : public testing::TestWithParam<SequenceCase>
{
};

TEST_P(ReachabilityAfter, Events)
{
    const SequenceCase &c = GetParam();
    CameraReachability reachability;
    for (const char *event = c.events; *event; ++event) {
        switch (*event) {
        case 'S': reachability.Started(); break;
        case 'B': reachability.AttemptBegins(); break;
        case 'F': reachability.AttemptFailed(); break;
        case 'A': reachability.Answered(); break;
        case 'P': reachability.PictureShown(); break;
        case 'X': reachability.Stopped(); break;
        default: FAIL() << "no event " << *event;
        }
    }
    EXPECT_EQ(cameraStateName(reachability.State()), std::string(cameraStateName(c.state)));
    EXPECT_EQ(reachability.FailedAttempts(), c.failed);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, ReachabilityAfter,
    testing::Values(
        SequenceCase{"NeverStarted", "", CameraState::Stopped, 0},
        SequenceCase{"AttemptsOfAStoppedClientDoNotCount", "BFBFBFBF", CameraState::Stopped, 0},
        SequenceCase{"FirstAttemptUnderWay", "SB", CameraState::Connecting, 0},
        SequenceCase{"TwoRefusals", "SBFBFB", CameraState::Connecting, 2},
        SequenceCase{"ThirdRefusal", "SBFBFBF", CameraState::Unreachable, 3},
        SequenceCase{"ThirdAttemptStillWaiting", "SBBB", CameraState::Connecting, 2},
        SequenceCase{"ThirdAttemptGivenUpByTheFourth", "SBBBB", CameraState::Unreachable, 3},
        SequenceCase{"RefusalsAndSilenceMixed", "SBFBBF", CameraState::Unreachable, 3},
        SequenceCase{"ErrorsAfterTheFailureCountOnce", "SBFFFF", CameraState::Connecting, 1},
        SequenceCase{"UnreachableKeepsCounting", "SBFBFBFBFBF", CameraState::Unreachable, 5},
        SequenceCase{"AnswerBeforeTheThird", "SBFBFBA", CameraState::LoggingIn, 0},
        SequenceCase{"UnreachableCameraAnswersLater", "SBFBFBFBA", CameraState::LoggingIn, 0},
        SequenceCase{"ErrorsOfALaterStepDoNotCount", "SBABFBFBF", CameraState::LoggingIn, 0},
        SequenceCase{"PictureAfterTheAnswer", "SBAP", CameraState::Playing, 0},
        SequenceCase{"PictureAfterUnreachable", "SBFBFBFBAP", CameraState::Playing, 0},
        SequenceCase{"StopForgetsTheFailures", "SBFBFBFX", CameraState::Stopped, 0},
        SequenceCase{"PictureAfterTheStop", "SBAXP", CameraState::Stopped, 0},
        SequenceCase{"RestartCountsAfresh", "SBFBFBFSBF", CameraState::Connecting, 1},
        SequenceCase{"RestartWhilePlaying", "SBAPSB", CameraState::Connecting, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
