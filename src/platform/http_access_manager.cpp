// Downloads zip archives and unpacks them into a folder, off the main thread.
#include "platform/http_access_manager.h"

#include "engine/input/event_dispatcher.h"

namespace ombrel {

void HttpAccessManager::postNotification(const std::string& name, const Variant& value) {
    EventDispatcher::getInstance().postEvent(name, value);
}

} // namespace ombrel
