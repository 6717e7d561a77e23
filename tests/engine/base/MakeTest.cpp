// make<T>: the one way an engine object is made. The pool takes a made object exactly
// once; one whose init fails is freed at once and never reaches the pool.
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

namespace {

struct Journal {
    int inits = 0;
    int freed = 0;
};

// Keeps its constructor and its init private, as engine types do: make() still reaches both.
class Probe : public eng::Ref {
public:
    ~Probe() override { ++_journal.freed; }

private:
    friend class eng::Making;
    Probe(Journal& journal, bool initSucceeds) : _journal(journal), _initSucceeds(initSucceeds) {}
    bool init() override {
        ++_journal.inits;
        return _initSucceeds;
    }

    Journal& _journal;
    bool _initSucceeds;
};

TEST(MakeTest, ThePoolTakesAMadeObjectOnceAndAFailedOneNever) {
    struct Case {
        const char* label;
        bool initSucceeds;
        bool made;
        int freedBeforeDrain;
    } cases[] = {
        {"init succeeds", true, true, 0},
        {"init fails", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Journal journal;
        Probe* probe = eng::make<Probe>(journal, c.initSucceeds);
        EXPECT_EQ(probe != nullptr, c.made);
        EXPECT_EQ(journal.inits, 1);
        if (probe) {
            EXPECT_EQ(probe->getReferenceCount(), 1u);  // the pool's, and no other
        }
        EXPECT_EQ(journal.freed, c.freedBeforeDrain);
        eng::AutoreleasePool::drain();
        EXPECT_EQ(journal.freed, 1);
        eng::AutoreleasePool::drain();
        EXPECT_EQ(journal.freed, 1);
    }
}

TEST(MakeTest, AMadeObjectRetainedOutlivesTheDrain) {
    Journal journal;
    {
        eng::RefPtr<Probe> kept(eng::make<Probe>(journal, true));
        eng::AutoreleasePool::drain();
        EXPECT_EQ(journal.freed, 0);
        EXPECT_EQ(kept->getReferenceCount(), 1u);
    }
    EXPECT_EQ(journal.freed, 1);
}

}  // namespace
