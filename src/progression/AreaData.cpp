#include "progression/AreaData.h"

#include "core/Enums.h"

AreaData::AreaData(const AreaConfigData& row)
    : HasBuild(row.BuildName != "0"), BuildName(row.BuildName), HP(row.HP),
      CreatTime(row.CreatTime[0], row.CreatTime[1], row.CreatTime[2]), Coin(static_cast<float>(row.Coin)),
      CoinReward(static_cast<float>(row.CoinReward)), DiamondReward(static_cast<float>(row.DiamondReward)),
      SpecialCreatTime(row.SpecialCreatTime), SpecialNum(row.SpecialNum) {
    for (int t = static_cast<int>(EnemyType::CloseAttack); t <= static_cast<int>(EnemyType::SpecialAttack); ++t)
        if (auto group = EnemyGroup::FromColumns(row, t)) Groups.push_back(std::move(*group));
    // The special enemies' count is SpecialNum; their ids, damage, hit points and reward are the
    // type-4 columns whatever Num_4 says (the shipped areas leave it 0).
    if (SpecialNum > 0)
        SpecialGroup = EnemyGroup::FromColumns(row, static_cast<int>(EnemyType::SpecialAttack), SpecialNum);
}
