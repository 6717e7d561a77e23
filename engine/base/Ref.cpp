#include "engine/base/Ref.h"

#include <cassert>

namespace eng {
namespace {
std::vector<Ref*> objects;
// The buffer of the last drain, kept so that a steady frame allocates nothing.
std::vector<Ref*> spare;
std::vector<Ref*>& pool() { return objects; }
}  // namespace

void Ref::release() {
    assert(_referenceCount > 0);
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    if (pool().empty()) return;
    std::vector<Ref*> batch = std::move(spare);
    batch.clear();
    batch.swap(pool());
    for (Ref* object : batch) object->release();
    batch.clear();
    spare = std::move(batch);
}

}  // namespace eng
