// What a group hands its subviews: a disabled view gets no command, key or
// mouse event in any phase, only broadcasts; enabled again, it gets them all.
#include "tui/group.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tui/event.h"

namespace {

// Takes part in every phase and notes each event with the phase it came in.
class TRecorder : public TView {
public:
    explicit TRecorder(const TRect& bounds) : TView(bounds) {
        options |= ofSelectable | ofPreProcess | ofPostProcess;
        eventMask = 0xFFFF;
    }
    void handleEvent(TEvent& event) override { seen.emplace_back(event.what, owner->phase); }
    std::vector<std::pair<unsigned short, phaseType>> seen;
};

TEST(GroupTest, ADisabledViewReceivesNoCommandKeyOrMouseEventOnlyBroadcasts) {
    TGroup group(TRect(0, 0, 20, 5));
    TRecorder* view = group.insert(std::make_unique<TRecorder>(TRect(2, 1, 10, 2)));
    ASSERT_EQ(group.current, view);  // the focused phase would reach it too
    const auto send = [&] {
        view->seen.clear();
        for (TEvent event : {TEvent::command(500), TEvent::key(kbEnter),
                             TEvent::mouseEvent(evMouseDown, TPoint{3, 1}, mbLeftButton)}) {
            group.handleEvent(event);
        }
        TEvent broadcast;
        broadcast.what = evBroadcast;
        broadcast.message.command = 500;
        group.handleEvent(broadcast);
        return view->seen;
    };
    using seenList = std::vector<std::pair<unsigned short, phaseType>>;

    view->setState(sfDisabled, true);
    EXPECT_EQ(send(), (seenList{{evBroadcast, phFocused}}));

    view->setState(sfDisabled, false);
    EXPECT_EQ(send(), (seenList{{evCommand, phPreProcess},
                                {evCommand, phFocused},
                                {evCommand, phPostProcess},
                                {evKeyDown, phPreProcess},
                                {evKeyDown, phFocused},
                                {evKeyDown, phPostProcess},
                                {evMouseDown, phFocused},
                                {evBroadcast, phFocused}}));
}

}  // namespace
