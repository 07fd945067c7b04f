// The main loop, and what the engine knows of the device.
#include "engine/application.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/base/clock.h"
#include "engine/base/immortal.h"
#include "engine/input/event_dispatcher.h"
#include "engine/io/file_writer.h"
#include "engine/io/task_pool.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace ombrel {

Language languageOfTag(std::string_view tag) {
    const std::string_view code = tag.substr(0, tag.find_first_of("-_.@"));
    if (code == "en")
        return Language::English;
    if (code == "ja")
        return Language::Japanese;
    if (code == "zh")
        return Language::Chinese;
    return code == "ko" ? Language::Korean : Language::Other;
}

Application::Device& Application::getDevice() {
    return immortal<Device>();
}

std::string Application::getVersion() {
    return OMBREL_VERSION;
}

bool Application::openUrl(const std::string& url) {
    const auto& open = getDevice().openUrl;
    return open && open(url);
}

int Application::run() {
    auto& director = Director::getInstance();
    if (!didFinishLaunching() || !director.getView())
        return EXIT_FAILURE;

    const std::shared_ptr<View> view = director.getView();
    Scheduler::getInstance().setWakeHandler([&view = *view] { view.wake(); });
    runFrames(*view);
    shutDown();
    Scheduler::getInstance().setWakeHandler({});
    director.setView(nullptr);
    return EXIT_SUCCESS;
}

void Application::shutDown() {
    setInBackground(true);
    Director::getInstance().shutDown();
    TaskPool::getInstance().waitUntilIdle();
    FileWriter::getInstance().flush();
}

void Application::runFrames(View& view) {
    auto& director = Director::getInstance();
    const Clock& clock = Clock::getCurrent();
    double nextFrame = clock.getSeconds();
    while (!director.hasEnded()) {
        // Counted from when the frame was due, so that late wake-ups do not add up to a lower rate.
        nextFrame = std::max(nextFrame + director.getFrameInterval(), clock.getSeconds());
        director.runFrame();
        if (director.needsDraw())
            view.drawFrame();
        if (director.hasEnded())
            break;

        // Input ends an idle sleep, but never brings a frame forward: a mouse reports far more often than that.
        const double idleTime = director.needsDraw() ? 0 : director.getIdleTime();
        handle(view.waitForEvents(std::max(idleTime, nextFrame - clock.getSeconds())));
        while (!director.hasEnded() && clock.getSeconds() < nextFrame) {
            // Or a chain of loads, each begun when the last has ended, would take a frame for every link.
            Scheduler::getInstance().runHandedOverWork();
            handle(view.waitForEvents(nextFrame - clock.getSeconds()));
        }
    }
}

void Application::handle(View::Event event) {
    if (event == View::Event::Closed)
        Director::getInstance().end();
    else if (event != View::Event::None)
        setInBackground(event == View::Event::Minimized);
}

void Application::setInBackground(bool value) {
    if (std::exchange(inBackground, value) == value)
        return;
    if (value) {
        EventDispatcher::getInstance().cancelTouches();
        didEnterBackground();
        AudioPlayer::getInstance().setAwake(false);
    } else {
        AudioPlayer::getInstance().setAwake(true);
        willEnterForeground();
    }
}

} // namespace ombrel
