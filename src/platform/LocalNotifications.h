// The device's local notifications: one channel, posts with a fire time and a repeat.
//
// The desktop has no notification centre: this keeps the channel and the posts so that the
// game's schedule can be seen and checked, and delivers nothing.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool bypassDoNotDisturb = false;
    bool showBadge = false;
    bool lights = false;
    bool vibration = false;
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    std::chrono::seconds repeatInterval{0};  // 0: fires once
};

class LocalNotifications {
public:
    static LocalNotifications& instance();
    void registerChannel(NotificationChannel channel);
    void cancelAll() { posts_.clear(); }
    void post(LocalNotification n) { posts_.push_back(std::move(n)); }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<LocalNotification>& posts() const { return posts_; }
    // Forgets everything (tests).
    void reset();

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> posts_;
};
