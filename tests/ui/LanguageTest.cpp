// The localisation table, the language choice and the texts that follow it.
#include "UiCoreFixture.h"
#include "engine/canvas/FontLibrary.h"
#include "ui/MyText.h"

#include <unistd.h>

#include <fstream>

namespace uicoretest {

// Checks how a language is chosen, how ids are looked up in the table and how live texts follow a
// change. LanguageCtrl is a singleton reached through lang(), and Init loads its table before
// anything is looked up. Setting a language raises CurrentLanguageChageEvent, on which the MyText
// components reread their cell. A derived fixture runs the same code against small tables written
// to disk.
class LanguageTest : public UiFixture {
protected:
    LanguageCtrl& lang() { return *LanguageCtrl::Instance(); }
    // TextInfo is filled in before MyText is added, because the text is read as the component is
    // added; some tests check it without running a frame.
    MyText* text(const std::string& id, bool locked = false) {
        GameObject* o = world().create("Text", nullptr, std::make_unique<ui::RectTransform>());
        auto* info = o->addComponent<TextInfo>();
        info->id = id;
        info->isLockFont = locked;
        return o->addComponent<MyText>();
    }
};

TEST_F(LanguageTest, DeviceLanguagesMapToTheirColumns) {
    // Script and region both count, after a hyphen or an underscore: zh_TW gives Traditional while
    // bare zh gives plain Chinese. A tag with no match, here es, falls back to English.
    const std::vector<std::pair<std::string, Language>> cases = {
        {"zh", Language::Chinese},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh_TW", Language::ChineseTraditional},
        {"ja", Language::Japanese},
        {"de", Language::German},
        {"sv", Language::Swedish},
        {"ko", Language::Korean},
        {"fr", Language::French},
        {"ru", Language::Russian},
        {"en", Language::English},
        {"es", Language::English},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(LanguageCtrl::FromSystemLanguage(tag), expected) << tag;

    lang().Init();
    // Languages without a column read English; German its own.
    for (Language l : {Language::Swedish, Language::Danish, Language::Thai, Language::Arabic,
                       Language::Portuguese, Language::Russian}) {
        lang().setLanguage(l);
        EXPECT_EQ(lang().GetLanguageById(1), "Play");
    }
    lang().setLanguage(Language::German);
    EXPECT_EQ(lang().GetLanguageById(1), "Spielen");
    rt_->app().systemLanguage = "ko";
    // With no argument the choice comes from the device language set just above, and the font
    // library is switched along with it.
    lang().SetLanguage();
    EXPECT_EQ(lang().language(), Language::Korean);
    EXPECT_EQ(ui::FontLibrary::get().language(), "ko");
}

TEST_F(LanguageTest, LookupsByNumberAndByText) {
    lang().Init();
    lang().setLanguage(Language::English);
    LogLines log;
    // Ids are compared as numbers, so "0012" finds row 12.
    EXPECT_EQ(lang().GetLanguageById("0012"), "Upgrade");
    // An unknown id gives an empty string and a log line, whereas an empty id gives no value at
    // all and a malformed one throws.
    EXPECT_EQ(lang().GetLanguageById(999), "");
    EXPECT_EQ(log.count("语言表没有999编号"), 1);
    EXPECT_EQ(lang().GetLanguageById(""), std::nullopt);
    EXPECT_THROW(lang().GetLanguageById("12a"), std::invalid_argument);
    int raised = 0;
    lang().CurrentLanguageChageEvent.add(Action<>([&raised] { ++raised; }));
    // Setting the language already in use still raises the event, hence two calls and a count of
    // 2.
    lang().setLanguage(Language::English);
    lang().setLanguage(Language::English);
    EXPECT_EQ(raised, 2);
}

TEST_F(LanguageTest, EveryLiveTextFollowsALanguageChange) {
    lang().Init();
    lang().setLanguage(Language::English);
    MyText* play = text("1");
    MyText* cancel = text("3");
    MyText* locked = text("1", true);
    locked->setText("by code");
    int rebuilt = 0;
    // The action runs once as it is set, which accounts for the first 1.
    locked->SetFontAction(Action<>([&rebuilt] { ++rebuilt; }));
    EXPECT_EQ(rebuilt, 1);
    frame();
    EXPECT_EQ(play->text(), "Play");
    EXPECT_EQ(cancel->text(), "Cancel");

    const std::vector<std::pair<Language, std::string>> cases = {{Language::Chinese, "开始"},
                                                                 {Language::ChineseTraditional, "開始"},
                                                                 {Language::Japanese, "プレイ"},
                                                                 {Language::Korean, "플레이"},
                                                                 {Language::French, "Jouer"}};
    for (const auto& [l, expected] : cases) {
        lang().setLanguage(l);
        EXPECT_EQ(play->text(), expected);
    }
    EXPECT_EQ(cancel->text(), "Annuler");
    EXPECT_EQ(locked->text(), "by code");
    // One run on setting the action plus one for each of the five language changes makes 6. A
    // locked text still gets its font action, though its words stay.
    EXPECT_EQ(rebuilt, 6);
    locked->gameObject().setActive(false);
    // Switching the object back on runs the font action again but must not replace words set by
    // code.
    locked->gameObject().setActive(true);
    EXPECT_EQ(locked->text(), "by code");
    EXPECT_EQ(rebuilt, 7);
    // An empty action detaches the old one, so the next language change leaves the count at 7.
    locked->SetFontAction({});
    lang().setLanguage(Language::English);
    EXPECT_EQ(rebuilt, 7);

    // A destroyed text leaves the event.
    const std::size_t before = lang().CurrentLanguageChageEvent.count();
    world().destroy(&play->gameObject());
    frame();
    EXPECT_EQ(lang().CurrentLanguageChageEvent.count(), before - 1);
}

TEST_F(LanguageTest, LineFeedsIdsSetByCodeAndBadIds) {
    lang().Init();
    lang().setLanguage(Language::English);
    MyText* t = text("1");
    // The last argument is the id and those before it fill arg0 and arg1.
    t->SetText("a", "b", std::string("13"));
    EXPECT_EQ(t->text(), "Collect");
    EXPECT_EQ(t->textInfo()->ToString(), "id:13  arg0:a  arg1:b  arg2:");
    // Setting a bare id also clears the arguments left from the call before.
    t->SetText(2);
    EXPECT_EQ(t->text(), "OK");
    EXPECT_EQ(t->textInfo()->arg0, "");
    // A malformed id leaves the words on show, while an empty id clears them.
    t->textInfo()->id = "x1";
    t->ShowText();
    EXPECT_EQ(t->text(), "OK");  // kept
    t->textInfo()->id = "";
    t->ShowText();
    EXPECT_EQ(t->text(), "");
}

// Tables written to a folder of their own, as content would hold them.
class LanguageTableTest : public LanguageTest {
protected:
    // Left empty on purpose: the runtime may start only after startWith has written the table it
    // will read.
    void SetUp() override {}
    // The process id keeps parallel runs in separate folders. A null table makes the folder but no
    // file. The stream is a temporary that closes at the end of its statement, so the table is
    // fully on disk before start reads it.
    void startWith(const char* table) {
        dir = std::filesystem::temp_directory_path() / ("ui_lang_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "JsonData");
        if (table) std::ofstream(dir / "JsonData" / "LanguageData.json") << table;
        start(dir);
    }
    // The runtime is shut down first, and only then is the folder it was started on removed.
    void TearDown() override {
        UiFixture::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(LanguageTableTest, AbsentCellIsNoTextNotEnglish) {
    startWith(R"([{"Id": 1, "English": "Play", "Korean": null}, {"Id": 2, "English": "Two"},
                  {"Id": 3, "Chinese": "三", "Korean": "셋"}, {"Id": 4, "Korean": "a\\nb"}])");
    lang().Init();
    lang().setLanguage(Language::Korean);
    // A null cell gives no value rather than the English word, and the missing Korean cell of row
    // 2 shows as an empty text.
    EXPECT_EQ(lang().GetLanguageById(1), std::nullopt);
    EXPECT_EQ(lang().GetLanguageById(3), "셋");
    EXPECT_EQ(lang().RowCount(), 4u);
    // A text without its cell shows empty.
    MyText* t = text("2");
    EXPECT_EQ(t->text(), "");
    // Line feeds written as backslash-n break the line only when asked.
    MyText* plain = text("4");
    EXPECT_EQ(plain->text(), "a\\nb");
    plain->textInfo()->isLineFeed = true;
    plain->ShowText();
    EXPECT_EQ(plain->text(), "a\nb");
}

TEST_F(LanguageTableTest, UnreadableTablesStopWithTheirName) {
    // In order: no file, JSON cut short, a repeated id and an id that is not a number. The null
    // entry has to come first, as the folder is kept between rounds and a later one would find the
    // file of the round before.
    const std::vector<const char*> bad = {nullptr, "[{\"Id\": 1,", R"([{"Id": 1}, {"Id": 1}])",
                                          R"([{"Id": "one"}])"};
    for (const char* table : bad) {
        SCOPED_TRACE(table ? table : "missing");
        startWith(table);
        try {
            lang().Init();
            ADD_FAILURE() << "no error";
        } catch (const LanguageTableError& e) {
            EXPECT_NE(std::string(e.what()).find("JsonData/LanguageData"), std::string::npos);
        }
        // Nothing is kept from a rejected table, not even the valid first row of the one with the
        // repeated id.
        EXPECT_EQ(lang().RowCount(), 0u);
        UiFixture::TearDown();
    }
    // Each round ended by tearing the runtime down, so one is started again for the fixture's own
    // TearDown to close.
    start();
}

}  // namespace uicoretest
