/*
 * Arms timers on a CoroutineManager, plays frames, and compares a string of what fired in each
 * frame with the one expected. The fixture puts its own pool and id source into AppContext and
 * steps by 0.125 seconds unless a test changes that. Callbacks append their marks to `fired`,
 * which Play hands over and empties, so one test can play several stretches.
 */
#include "framework/AppContext.h"
#include "framework/CoroutineManager.h"
#include "framework/IDManager.h"
#include "framework/managers/MainPoolManager.h"
#include "support/EngineFixture.h"

namespace horde {
namespace {

/// Hands a returned record out again at once, which shows up any use of it after its return.
class EagerPool final : public MainPoolManager {
public:
    std::vector<std::unique_ptr<IPool>> made;

private:
    // The type is ignored, so this serves only a manager that asks for one type of record. `made`
    // owns every record, and its size tells how many were needed at once.
    IPool& Take(std::type_index, Factory make) override {
        if (unused.empty()) unused.push_back(made.emplace_back(make()).get());
        IPool& object = *unused.back();
        unused.pop_back();
        object.Alloc();
        return object;
    }

    void Give(std::type_index, IPool& object) override {
        object.Release();
        unused.push_back(&object);
    }

    std::vector<IPool*> unused;
};

class Timers : public EngineFixture {
protected:
    Timers() {
        AppContext::managers.pool = &pool;
        AppContext::managers.id = &ids;
        frameSeconds = 0.125f;
        Step();
    }

    /// What fired in each of the next frames, with a "|" after each frame.
    std::string Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            timers.Tick();
            fired += '|';
        }
        return std::exchange(fired, {});
    }

    Callback Note(char mark) {
        return [this, mark] { fired += mark; };
    }

    EagerPool pool;
    IDManager ids;
    CoroutineManager& timers = CoroutineManager::Create("Timers", true);
    std::string fired;
};

TEST_F(Timers, FireByRealTimeOrFrameInTheOrderOfArming) {
    Clock::SetTimeScale(0);
    // Due at 0.24, 0.48 and 0.72 seconds, so it fires in frames 2, 4 and 6, which end at 0.25, 0.5
    // and 0.75. In frame 2 it precedes `o`, which is due earlier but was armed later.
    EXPECT_EQ(timers.Loop(0.24f, Note('l')), 0);
    EXPECT_EQ(ids.Next(), 1);
    EXPECT_EQ(timers.Once(0.2f, Note('o')), 2);
    timers.FrameLoop(3, Note('L'));
    timers.FrameOnce(1, Note('O'));
    timers.Once(0.1f, {});
    EXPECT_EQ(Play(6), "O|lo|L|l||lL|");
}

TEST_F(Timers, ALateLoopCatchesUpOneCallATick) {
    timers.Loop(0.5f, Note('x'));
    frameSeconds = 2.55f;
    // There is no Tick here, so the first one in Play finds five periods of 0.5 seconds owed; the
    // sixth, at 3.0, is never reached.
    Step();
    frameSeconds = 0.001f;
    EXPECT_EQ(Play(7), "x|x|x|x|x|||");
}

TEST_F(Timers, ATargetThatIsNotPositiveNeverFires) {
    timers.Once(-100, Note('x'));
    timers.FrameOnce(-100, Note('x'));
    EXPECT_EQ(Play(2), "||");
}

TEST_F(Timers, OnlyFrameTimersFireInThePassThatArmedThem) {
    Callback again = [&] {
        fired += 't';
        timers.Once(0, again);
    };
    timers.FrameOnce(1, [&] {
        timers.FrameOnce(0, Note('0'));
        timers.FrameOnce(1, Note('1'));
        timers.Once(0, again);
    });
    EXPECT_EQ(Play(3), "0|1t|t|");
}

TEST_F(Timers, CallbacksCancelThemselvesAndOthers) {
    int later = -1;
    const int self = timers.FrameLoop(1, [&] {
        fired += 's';
        EXPECT_TRUE(timers.Clear(self));
        EXPECT_TRUE(timers.Clear(later));
        EXPECT_TRUE(timers.Clear(later)) << "known until the sweep";
    });
    later = timers.FrameOnce(1, Note('x'));
    EXPECT_EQ(Play(2), "s||");
    EXPECT_FALSE(timers.Clear(self));
    EXPECT_FALSE(timers.Clear(-1));
}

TEST_F(Timers, ACallbackThatThrowsDoesNotRunAgainEveryFrame) {
    const auto fail = [] { Fail("broken"); };
    timers.FrameOnce(1, fail);
    timers.FrameLoop(4, fail);
    timers.FrameOnce(1, Note('x'));
    // The throw leaves Play before `x` has its turn and before a "|" is added, so `x` comes one
    // frame later. The loop throws in frame 4 and is next due in frame 8, after the last frame
    // played.
    EXPECT_THROW(Play(1), Error);
    EXPECT_EQ(Play(2), "x||");
    EXPECT_THROW(Play(1), Error);
    EXPECT_EQ(Play(3), "|||");
}

TEST_F(Timers, ACallbackMayExitAndArmItsOwnRecordAgain) {
    const int id = timers.FrameLoop(1, [this, text = std::string(40, 'a')] {
        // This returns the record of the callback that is running, and the pool may hand it out
        // again in the next line, yet `text` is still read after both.
        timers.Exit();
        timers.FrameOnce(1, Note('b'));
        fired += text.back();
    });
    timers.FrameOnce(1, Note('x'));
    EXPECT_EQ(Play(3), "a|b||");
    EXPECT_FALSE(timers.Clear(id));
}

TEST_F(Timers, ExitStopsTheRoutinesOfTheService) {
    const auto wait = []() -> Task { co_await Seconds(1); };
    const RoutineHandle routine = timers.StartRoutine(wait());
    ASSERT_TRUE(routine.IsRunning());
    timers.Exit();
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timers, EndWithTheirOwnerAndGiveBackWhatTheyHeld) {
    Lifetime owner;
    const auto held = std::make_shared<char>('x');
    const auto note = [this, held = std::shared_ptr(held)] { fired += *held; };
    const long usesBefore = held.use_count();
    timers.FrameLoop(1, note, owner.Token());
    EXPECT_EQ(Play(1), "x|");
    owner.End();
    EXPECT_EQ(Play(1), "|");
    EXPECT_EQ(held.use_count(), usesBefore);

    timers.FrameOnce(1, Note('y'));
    EXPECT_EQ(Play(2), "y||");
    EXPECT_EQ(pool.made.size(), 1u);
}

}  // namespace
}  // namespace horde
