#pragma once

#include "core/records/presentation_records.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/named_calls.h"
#include "utils/generic_info.h"

#include <map>
#include <vector>

class Particles;

/// Starts one of the level's kinds of weather with the battle, and another every two minutes.
class WheatherController : public Behaviour {
public:
    std::vector<GenericInfo<WheatherType, Ref<Particles>>> _particles;
    /// At index level - 1.
    std::vector<LevelWheathers> _list;

    void StartRandom();

protected:
    void OnCreate() override;

private:
    std::map<WheatherType, Ref<Particles>> _particleMap;
    NamedCalls _calls;
};
