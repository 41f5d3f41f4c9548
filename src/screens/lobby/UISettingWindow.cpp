/*
 * Ties the settings controls to the player record: awake hooks up the handlers, InitWindow copies
 * the stored values into the controls at each opening, and the handlers write changes back. The
 * close button, a tap on the background and the back key all end in OnCloseBtnClick, where
 * _isCloseWin lets only the first of them through per opening.
 */
#include "screens/lobby/UISettingWindow.h"

#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "game/player/PlayerMgr.h"
#include "screens/common/WindowKeys.h"
#include "ui/EventTriggerListener.h"
#include "ui/UIAnimation.h"

#include <memory>

namespace Ruinfield {

void UISettingWindow::describe(engine::Fields<UISettingWindow>& f) {
    f("_bgRect", &UISettingWindow::_bgRect)("_bgImgRect", &UISettingWindow::_bgImgRect)(
        "_closeBtn", &UISettingWindow::_closeBtn)("_languageDrop", &UISettingWindow::_languageDrop)(
        "_soundOnBtn", &UISettingWindow::_soundOnBtn)("_vibrateOnBtn", &UISettingWindow::_vibrateOnBtn);
}

void UISettingWindow::awake() {
    OpenAnimation.push_back(std::make_unique<UIFramework::ScaleInOutAnimation>(
        _bgImgRect.get(), 0.0f, 1.0f, engine::Ease::OutQuint, UIFramework::UIAnimationSpeed::NORMAL));
    if (auto* close = _closeBtn.get())
        close->onClick.add(engine::Action<>(this, &UISettingWindow::OnCloseBtnClick));
    if (auto* drop = _languageDrop.get()) {
        drop->onValueChanged.add(engine::Action<int>(this, &UISettingWindow::OnLanguageChanged));
        // The entry shown, picked again: a new player's first run may read the device's
        // language while the entry shown is English, and the pick must still bring English.
        drop->onReselected.add(engine::Action<int>(this, &UISettingWindow::OnLanguageChanged));
    }
    if (auto* sound = _soundOnBtn.get())
        sound->onValueChanged.add(engine::Action<bool>(this, &UISettingWindow::OnSoundValueChanged));
    if (auto* vibrate = _vibrateOnBtn.get())
        vibrate->onValueChanged.add(engine::Action<bool>(this, &UISettingWindow::OnVibrateValueChanged));
    // A plain rect has no click event of its own, so the tap comes through a trigger listener on
    // its object.
    if (engine::ui::RectTransform* bg = _bgRect.get())
        EventTriggerListener::Get(bg->gameObject())
            ->SetEventHandle(EnumTouchEventType::OnClick,
                             OnTouchEventHandle(this, &UISettingWindow::OnBgClick));
}

void UISettingWindow::InitWindow(const std::any&) {
    // OnCloseBtnClick leaves this set, so without the reset a window opened again would refuse to
    // close.
    _isCloseWin = false;
    const PlayerMgr& player = PlayerMgr::Instance();
    _isOn_music = player.IsVolumePlay();
    _isOn_vibrate = player.IsVibrate();
    // A control set to the value it already shows tells no one.
    if (auto* sound = _soundOnBtn.get()) sound->setIsOn(_isOn_music);
    if (auto* vibrate = _vibrateOnBtn.get()) vibrate->setIsOn(_isOn_vibrate);
    if (auto* drop = _languageDrop.get()) {
        // An index past the list shows as English, which it stands for, and stays saved.
        const int entry = player.LanguageEntry();
        // When the two agree, a notification only writes back the index already stored. When they
        // differ, setValue would run OnLanguageChanged with the entry shown and overwrite the
        // saved index.
        if (entry == player.Language())
            drop->setValue(entry);
        else
            drop->setValueWithoutNotify(entry);
    }
}

void UISettingWindow::OnSoundValueChanged(bool isOn) {
    PlayerMgr& player = PlayerMgr::Instance();
    player.SetVolumePlay(isOn);
    // Takes the value back from the record, not from isOn, so the listener follows the setting as
    // stored.
    TarnFramework::AudioCtrl::Instance().SwitchAudioListener(player.IsVolumePlay());
}

void UISettingWindow::OnVibrateValueChanged(bool isOn) {
    PlayerMgr::Instance().SetVibrate(isOn);
}

void UISettingWindow::OnLanguageChanged(int index) {
    PlayerMgr::Instance().OnPlayerLanguageChanged(index);
}

void UISettingWindow::OnCloseBtnClick() {
    // Two closing inputs can come before the window is gone; the second must not bring the lobby
    // widgets back again.
    if (_isCloseWin) return;
    _isCloseWin = true;
    closeWindowOf<UISettingWindow>();
    raiseLobbyWidgetsBack();
}

void UISettingWindow::OnBgClick(engine::GameObject*, const std::any&, const std::vector<std::any>&) {
    OnCloseBtnClick();
}

void UISettingWindow::update() {
    if (!_isCloseWin && backKeyFor(this)) OnCloseBtnClick();
}

}  // namespace Ruinfield
