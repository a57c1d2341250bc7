/*
 * Tests access to fields, properties and methods by name. A class registers its members under text
 * names, and the lookup functions find them by name and by whether they belong to an instance or
 * are static. A name that is not found is passed over quietly, while a wrong instance or argument
 * throws.
 */
#include "utils/developer/reflection_helper.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace {

using namespace Utils::ReflectionHelper;

class Cat : public Tracked {
public:
    explicit Cat(Cat* mother = nullptr) : _mother(mother) {
        // Private members can be registered because their pointers are taken inside the class. It
        // happens in the constructor, so a Cat must exist before these names can be found.
        Exposed<Cat>{}
            .Field("_lives", &Cat::_lives)
            .Field("_mother", &Cat::_mother)
            .Field("favourite", &favourite)
            .Property("IsUnharmed", &Cat::IsUnharmed)
            .Method("Lose", &Cat::Lose)
            .Method("Spoil", &Cat::Spoil)
            .Method("Forget", &Forget);
    }

private:
    bool IsUnharmed() const { return _lives == 9; }
    void Lose(int lives) { _lives -= lives; }
    void Spoil() { favourite = this; }
    static void Forget() { favourite = nullptr; }

    static inline Cat* favourite = nullptr;
    int _lives = 9;
    Cat* _mother;
};

TEST(Reflection, ReachesPrivateInstanceAndStaticMembers) {
    TestEngine engine;
    Cat mother;
    Cat kitten{&mother};
    EXPECT_EQ(GetFieldByReflection<Cat*>(&kitten, "_mother", true), &mother);
    EXPECT_TRUE(GetPropertyByReflection<bool>(&kitten, "IsUnharmed", true));
    CallByReflection(typeid(Cat), &kitten, "Lose", 2, true);
    EXPECT_EQ(GetFieldByReflection<int>(&kitten, "_lives", true), 7);

    CallByReflection(typeid(Cat), &kitten, "Spoil", {}, true);
    // The last argument false asks for a static member, which needs no instance.
    EXPECT_EQ(GetFieldByReflection<Cat*>(nullptr, "favourite", false), &kitten);
    // The static pointer outlives the kitten, so it is cleared before the test ends.
    CallByReflection(typeid(Cat), nullptr, "Forget", {}, false);
    EXPECT_EQ(GetFieldByReflection<Cat*>(nullptr, "favourite", false), nullptr);
    EXPECT_TRUE(engine.HasLogged("Found: True") && engine.HasLogged("isNull False"));
}

TEST(Reflection, PassesOverAMissingMemberButRefusesAWrongInstanceOrValue) {
    TestEngine engine;
    Cat cat;
    // Lose belongs to an instance, so looking for a static one finds nothing and no life is lost.
    CallByReflection(typeid(Cat), &cat, "Lose", 2, false);
    EXPECT_EQ(GetFieldByReflection<int>(&cat, "_tails", true), 0);
    // _lives is registered as a field, so the property lookup gives the default 0, not 9.
    EXPECT_EQ(GetPropertyByReflection<int>(&cat, "_lives", true), 0);
    using testing::_;
    using testing::Pair;
    EXPECT_THAT(engine.log, testing::ElementsAre(Pair(_, "Found: False"), Pair(_, "isNull True")));

    // The stone shares the base class but is not a Cat, so it is refused.
    Tracked stone;
    EXPECT_THROW(CallByReflection(typeid(Cat), &stone, "Lose", 2, true), std::invalid_argument);
    EXPECT_THROW(CallByReflection(typeid(Cat), &cat, "Lose", {}, true), std::invalid_argument);
    EXPECT_THROW(CallByReflection(typeid(Cat), &cat, "Spoil", 2, true), std::invalid_argument);
    EXPECT_THROW(GetFieldByReflection<Cat*>(&stone, "_mother", true), std::invalid_argument);
}

}  // namespace
