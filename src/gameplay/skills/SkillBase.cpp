/*
 * Runs a skill from trigger to stop: Trigger checks Enable, loads the data, releases the skill and
 * starts a timer that ends in Stop. The order matters, because InitData is where ReadConfig can
 * set the stay time tested after the release.
 */
#include "gameplay/skills/SkillBase.h"

#include "gameplay/skills/SkillAttack.h"

namespace Ruinfield {

using ViredoVodededod::Extension;

void SkillBase::Dispose() {
    DestroyStopTimer();
}

void SkillBase::DestroyStopTimer() {
    _stopTimer.ForceEnd();
    _stopTimer = {};
}

void SkillBase::Trigger() {
    if (!Enable()) return;
    InitData();
    ReleaseSkill();
    if (_stayTime > 0)
        _stopTimer =
            Extension::StartTimer(this, _stayTime, 1, {}, engine::Action<>(this, &SkillBase::OnStopTimer));
}

void SkillBase::OnStopTimer() {
    // The handle is dropped before Stop, since an override may call Dispose, which would otherwise
    // force an end on the timer now firing.
    _stopTimer = {};
    Stop();
}

bool SkillBase::ReadConfig(bool withStayTime) {
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(Type);
    if (!row) {
        // A row from an earlier read must not outlive a failed one.
        _skillConfig.reset();
        return false;
    }
    _skillConfig = *row;
    if (withStayTime) _stayTime = static_cast<float>(row->stayTime);
    return true;
}

std::optional<AttackProperties> SkillBase::AttackRow() const {
    if (!_skillConfig) return std::nullopt;
    const AttackProperties* row = SkillAttackRow(*_skillConfig);
    return row ? std::optional<AttackProperties>(*row) : std::nullopt;
}

}  // namespace Ruinfield
