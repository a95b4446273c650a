/// The formation preview: one spawn group, described by the fields that its scene sets, unfolds as in a battle, with a
/// marker in place of each monster. The fields mean what those of a LevelGroupConfig row do.
#pragma once

#include <optional>

#include "battle/level/RushPreview.h"
#include "battle/level/Wave.h"
#include "data/AutoGenerate/LevelRows.h"
#include "engine/scene/Node.h"

namespace horde {

class Test2;

class Test final : public Component, public RushPreview {
public:
    /// Null until a preview has started.
    static Test* Instance() { return dynamic_cast<Test*>(Active()); }

    Vector2 Anchor() const override { return Vector2(player->Position()); }
    void CreateMonster(Vector2 pos) override;

    // Experiments that the preview itself does not use

    /// Logs a counter twice a second, without end.
    Task Haha();
    /// Hides `target` under `testTr1`, and a frame later shows it under `testTr2`.
    Task haha();
    static void TestMethod();
    static float GetTargetAngle(Vector3 pos1, Vector3 pos2);

    float groupIntervalTime = 5;
    float oneIntervalTime = 0.1f;
    int oneNumMax = 20;
    int oneNumMin = 10;
    EnemyForm groupType = EnemyForm::Rectangle;
    std::vector<float> groupSize;
    std::vector<float> limitArea;
    int startTime = 0;
    int endTime = -1;
    int groupNum = 1;
    std::vector<int> createPos;

    HORDE_MORE_FIELDS(Component, player, markerTemplate, root, t2, groupIntervalTime, oneIntervalTime, oneNumMax,
                      oneNumMin, groupType, groupSize, limitArea, startTime, endTime, groupNum, createPos, target,
                      testTr1, testTr2)

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Node> player;  // stands in for the hero
    std::string markerTemplate;
    Handle<Node> root;  // of the markers
    Handle<Test2> t2;   // draws the limit area

    float time = 0;
    LevelProcessConfigData rush;
    LevelGroupConfigData group;
    std::optional<Wave> wave;  // refers to the two rows

    Handle<Node> target;
    Handle<Node> testTr1;
    Handle<Node> testTr2;
    bool bMove = false;
};

}  // namespace horde
