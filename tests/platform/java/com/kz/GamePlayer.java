package com.kz;

import com.ruinfield.platform.EngineMessages;

/** A stand-in SDK for the tests: records each call and answers shows from another thread. */
public class GamePlayer {
    private final StringBuilder calls = new StringBuilder();

    private void record(String method, Object... args) {
        calls.append(method).append('(');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) calls.append(',');
            calls.append(args[i] == null ? "null" : args[i].toString());
        }
        calls.append(");");
    }

    public String takeCalls() {
        String s = calls.toString();
        calls.setLength(0);
        return s;
    }

    public void initKzSDK(Object activity, String extra) { record("initKzSDK", activity, extra); }
    public boolean isKzRewardLoaded() { return true; }
    public boolean isKzInterLoaded() { return false; }

    public void showKzRewardAd(String tag, String ok, String failed) {
        record("showKzRewardAd", tag, ok, failed);
        new Thread(() -> EngineMessages.send("AndroidPlatformWrapper", tag.equals("fail") ? failed : ok, tag)).start();
    }

    public void showKzInterAd(String tag, String ok, String failed) {
        record("showKzInterAd", tag, ok, failed);
        throw new IllegalStateException("no interstitial ready");
    }

    public void showKzBannerAd() { record("showKzBannerAd"); }
    public void hideKzBannerAd() { record("hideKzBannerAd"); }
    public void showComment() { record("showComment"); }
    public void GameQuit() { record("GameQuit"); }
    public boolean KzABTest() { throw new UnsupportedOperationException("no test running"); }
    public void TAEventPropertie(String name, String json) { record("TAEventPropertie", name, json); }
    public void KzAdjustEvent(String token, boolean isSetOrderId) { record("KzAdjustEvent", token, isSetOrderId); }
    public void KzAboutFirebase(String category, String action, String label) {
        record("KzAboutFirebase", category, action, label);
    }
}
