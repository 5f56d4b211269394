/*
 * Checks which answers reach the caller of a text dialog, first from the default service and then
 * through the callbacks of a fake console. The fixture records the answers in order, so a stray or
 * missing one shows in the list.
 */
#include "services/dialogs/PS4DialogService.h"
#include "support/EngineTest.h"

namespace Vornhalt::Services {
namespace {

using enum DialogResult;
using Answer = std::pair<DialogResult, std::optional<std::string>>;

class TextDialogs : public Testing::EngineTest {
public:
    void Ask(IDialogService& service) {
        service.OpenInputDialog("Name", "Old", 20, [this](DialogResult result, const auto& text) {
            answers.emplace_back(result, text);
        });
    }

    std::vector<Answer> answers;
};

TEST_F(TextDialogs, WithoutADialogTheAnswerComesAtOnce) {
    Ask(DialogService::GetService());
    EXPECT_THAT(answers, testing::ElementsAre(Answer(RESULT_OK, "Old Renamed")));
}

TEST_F(TextDialogs, OnlyTheTextEntrysResultEndsAConsolesDialog) {
    struct Console : IConsoleDialogs {
        void Initialize() override {}
        // The fake counts as open while its text is not empty, which relies on Ask() passing
        // "Old".
        bool IsTextEntryOpen() const override { return !text.empty(); }
        void OpenTextEntry(const TextEntry& entry) override { text = entry.initialText; }
        std::string text;
    } console;
    PS4DialogService service(console);

    Ask(service);
    EXPECT_TRUE(service.IsDialogOpen());
    // This result is passed on but leaves the question open, so "New" still arrives as a second
    // answer. That one closes it, and "Unasked" is dropped.
    console.onCommonResult(Console::CommonResult::Aborted);
    console.onTextEntryResult(Console::TextEntryResult::Ok, "New");
    console.onTextEntryResult(Console::TextEntryResult::Ok, "Unasked");
    Ask(service);
    // The text typed before a cancel is not handed on.
    console.onTextEntryResult(Console::TextEntryResult::UserCanceled, "Half");
    EXPECT_THAT(answers, testing::ElementsAre(Answer(RESULT_ABORTED, std::nullopt), Answer(RESULT_OK, "New"),
                                              Answer(RESULT_USER_CANCELED, std::nullopt)));
}

} // namespace
} // namespace Vornhalt::Services
