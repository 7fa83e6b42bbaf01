#pragma once
// The base of every analytics event. Until the analytics library arrives, Send hands the event
// to a replaceable sink; the default one keeps the events in a list that tests read.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vg {

class BaseAnalyticsEvent {
public:
    struct Sent {
        std::string name;
        std::map<std::string, std::string> parameters;
    };

    explicit BaseAnalyticsEvent(std::string name, int flags = 0, int revision = 0)
        : _name(std::move(name)), _flags(flags), _revision(revision) {}
    virtual ~BaseAnalyticsEvent() = default;

    const std::string& Name() const { return _name; }
    int Flags() const { return _flags; }
    int Revision() const { return _revision; }
    const std::map<std::string, std::string>& Parameters() const { return _parameters; }
    void AddParameter(const std::string& key, std::string value) { _parameters[key] = std::move(value); }

    void Send() const {
        if (Sink()) Sink()(Sent{_name, _parameters});
    }

    static std::function<void(const Sent&)>& Sink() {
        static std::function<void(const Sent&)> sink = [](const Sent& e) { Recorded().push_back(e); };
        return sink;
    }
    static std::vector<Sent>& Recorded() {
        static std::vector<Sent> recorded;
        return recorded;
    }

private:
    std::string _name;
    int _flags;
    int _revision;
    std::map<std::string, std::string> _parameters;
};

}  // namespace vg
