/*
 * Converts skeleton data between JSON text and SkeletonData. Read goes through bones, slots,
 * skins, events and animations in that order, because later sections name items of earlier ones
 * and Names turns those names into vector indices. The small helpers throw BadData on a bad value,
 * and Read turns that into a null result with a reason, so a half-filled description is not
 * returned. Write goes the other way, replacing indices by names and leaving out values that Read
 * fills in by itself.
 */
#include "engine/anim/skeleton/SkeletonJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace engine::skeleton {
namespace {

using nlohmann::json;

// Carries a reason from any depth of the helpers up to Read, which catches it; it does not leave
// Read.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Only a missing key gives the fallback. A key that is present but null is refused, unlike in
// Text.
float Number(const json& j, const char* key, float fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number()) throw BadData(fmt::format("'{}' is not a number", key));
    float f = v.get<float>();
    // Tested after narrowing to float, since a value such as 1e39 is finite as a double but too
    // large for a float.
    if (!std::isfinite(f)) throw BadData(fmt::format("'{}' is not finite", key));
    return f;
}

// Fractional notation is refused even for whole values: 3.0 parses as a floating-point number and
// so is not an integer here. A missing key gives 0.
int Integer(const json& j, const char* key) {
    if (!j.contains(key)) return 0;
    const json& v = j.at(key);
    if (!v.is_number_integer()) throw BadData(fmt::format("'{}' is not an integer", key));
    // Read wide and compare, so a value past the range is refused instead of wrapped.
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                          : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw BadData(fmt::format("'{}' is {}, out of range", key, v.dump()));
    // The range check has passed, so neither the signed read nor the cast to int can change the
    // value.
    return int(v.get<std::int64_t>());
}

// Missing, null and "" all come back as the empty string, so callers need a single test for "not
// given".
std::string Text(const json& j, const char* key) {
    if (!j.contains(key) || j.at(key).is_null()) return {};
    if (!j.at(key).is_string()) throw BadData(fmt::format("'{}' is not a text", key));
    return j.at(key).get<std::string>();
}

float Time(const json& j) {
    // A key without a time sits at the start of the animation.
    float t = Number(j, "time", 0);
    if (t < 0) throw BadData("a key has a negative time");
    return t;
}

CurveType Curve(const json& j) {
    std::string c = Text(j, "curve");
    if (c.empty() || c == "linear") return CurveType::Linear;
    if (c == "stepped") return CurveType::Stepped;
    throw BadData(fmt::format("unknown curve '{}'", c));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ColorOf(const json& j, const char* key) {
    std::string hex = Text(j, key);
    // Opaque white is the neutral factor when colours are multiplied, so an omitted colour changes
    // nothing.
    if (hex.empty()) return {1, 1, 1, 1};
    if (hex.size() != 6 && hex.size() != 8) throw BadData(fmt::format("colour '{}' is not rrggbb[aa]", hex));
    // Six digits fill three channels only, and alpha keeps its 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) throw BadData(fmt::format("colour '{}' is not hexadecimal", hex));
        // For "ff8000" the pairs give 255, 8 * 16 + 0 = 128 and 0, so the colour is (1, 0.502, 0,
        // 1).
        channels[i] = (hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Alpha is written even when opaque, so ColorOf reads the result back through its eight-digit
// form.
std::string HexOf(const Color& c) {
    Color32 b = c.ToColor32();
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", b.r, b.g, b.b, b.a);
}

// Returns a reference into j, or to a shared empty list when the key is missing, so callers can
// loop without a copy or a special case. The reference must not outlive j.
const json& Array(const json& j, const char* key) {
    static const json kEmpty = json::array();
    if (!j.contains(key)) return kEmpty;
    if (!j.at(key).is_array()) throw BadData(fmt::format("'{}' is not a list", key));
    return j.at(key);
}

const json& ObjectOf(const json& j, const char* key) {
    static const json kEmpty = json::object();
    if (!j.contains(key)) return kEmpty;
    if (!j.at(key).is_object()) throw BadData(fmt::format("'{}' is not an object", key));
    return j.at(key);
}

// Also proves that j is an object, so callers can read its other keys afterwards. The argument
// what only words the message.
std::string Name(const json& j, const char* what) {
    if (!j.is_object()) throw BadData(fmt::format("a {} is not an object", what));
    std::string n = Text(j, "name");
    if (n.empty()) throw BadData(fmt::format("a {} has no name", what));
    return n;
}

template <class Key>
void SortKeys(std::vector<Key>& keys, float& lastTime) {
    // The stable sort keeps keys of equal time in file order, which decides which of them comes
    // last.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    if (!keys.empty()) lastTime = std::max(lastTime, keys.back().time);
}

// defaultValue stands in for a missing axis. Translation passes 0 and scale passes 1, so a scale
// key with only x leaves y unscaled instead of flattening it.
std::vector<Vector2Key> Vector2Keys(const json& list, float defaultValue) {
    std::vector<Vector2Key> keys;
    for (const auto& k : list) {
        if (!k.is_object()) throw BadData("a key is not an object");
        keys.push_back({Time(k), Number(k, "x", defaultValue), Number(k, "y", defaultValue), Curve(k)});
    }
    return keys;
}

// Indexes by name of what has been read so far.
struct Names {
    // Each index is the item's position in the matching vector of SkeletonData, so the maps and
    // vectors must grow together.
    std::unordered_map<std::string, int> bones, slots, events;

    static int Find(const std::unordered_map<std::string, int>& names, const std::string& name) {
        auto it = names.find(name);
        return it == names.end() ? -1 : it->second;
    }
};

// Needs names and data to hold all bones, slots and events already, since timelines and event keys
// store indices. An unknown name fails the whole read rather than dropping the timeline.
Animation ReadAnimation(const json& j, const SkeletonData& data, const Names& names) {
    Animation anim;
    anim.name = Name(j, "animation");
    float last = 0;
    // The JSON library keeps object members sorted by name, so timelines arrive in name order and
    // not in the order of the text.
    for (const auto& [boneName, timelines] : ObjectOf(j, "bones").items()) {
        BoneTimeline tl;
        tl.bone = Names::Find(names.bones, boneName);
        if (tl.bone < 0) throw BadData(fmt::format("animation '{}': unknown bone '{}'", anim.name, boneName));
        if (!timelines.is_object())
            throw BadData(fmt::format("animation '{}': bone '{}' is not an object", anim.name, boneName));
        for (const auto& k : Array(timelines, "rotate")) {
            // Without this test a bare number would pass as a key of defaults, because contains
            // answers false on anything that is not an object.
            if (!k.is_object()) throw BadData("a key is not an object");
            tl.rotate.push_back({Time(k), Number(k, "angle", 0), Curve(k)});
        }
        tl.translate = Vector2Keys(Array(timelines, "translate"), 0);
        tl.scale = Vector2Keys(Array(timelines, "scale"), 1);
        SortKeys(tl.rotate, last);
        SortKeys(tl.translate, last);
        SortKeys(tl.scale, last);
        anim.bones.push_back(std::move(tl));
    }
    for (const auto& [slotName, timelines] : ObjectOf(j, "slots").items()) {
        SlotTimeline tl;
        tl.slot = Names::Find(names.slots, slotName);
        if (tl.slot < 0) throw BadData(fmt::format("animation '{}': unknown slot '{}'", anim.name, slotName));
        if (!timelines.is_object())
            throw BadData(fmt::format("animation '{}': slot '{}' is not an object", anim.name, slotName));
        for (const auto& k : Array(timelines, "color")) {
            if (!k.is_object()) throw BadData("a key is not an object");
            tl.color.push_back({Time(k), ColorOf(k, "color"), Curve(k)});
        }
        for (const auto& k : Array(timelines, "attachment")) {
            if (!k.is_object()) throw BadData("a key is not an object");
            // Attachment keys carry no curve, as names cannot be blended. A missing name is kept
            // as an empty one, which means nothing is shown.
            tl.attachment.push_back({Time(k), Text(k, "name")});
        }
        SortKeys(tl.color, last);
        SortKeys(tl.attachment, last);
        anim.slots.push_back(std::move(tl));
    }
    for (const auto& k : Array(j, "events")) {
        std::string eventName = Name(k, "event key");
        const int event = Names::Find(names.events, eventName);
        if (event < 0) throw BadData(fmt::format("animation '{}': unknown event '{}'", anim.name, eventName));
        const EventData* ed = &data.events[size_t(event)];
        EventKey key;
        key.time = Time(k);
        key.event = event;
        // The key's own value wins over the event's: with an event value of 5, a key without "int"
        // gets 5 and a key with "int": 0 gets 0.
        key.intValue = k.contains("int") ? Integer(k, "int") : ed->intValue;
        key.floatValue = Number(k, "float", ed->floatValue);
        // Presence decides, not content, so "string": "" replaces the event's text with an empty
        // one.
        key.stringValue = k.contains("string") ? Text(k, "string") : ed->stringValue;
        anim.events.push_back(std::move(key));
    }
    SortKeys(anim.events, last);
    float duration = Number(j, "duration", 0);
    if (duration < 0) throw BadData(fmt::format("animation '{}' has a negative duration", anim.name));
    // The duration can lengthen an animation but not cut off keys: with the last key at 1.5, a
    // duration of 1 gives 1.5 and one of 2 gives 2.
    anim.duration = std::max(duration, last);
    return anim;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so broken text yields a discarded value, tested
    // below.
    json root = json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) -> std::shared_ptr<SkeletonData> {
        // The error text is written on failure only; after a success it holds whatever the caller
        // had in it.
        if (error) *error = why;
        return nullptr;
    };
    if (root.is_discarded()) return fail("not JSON");
    if (!root.is_object()) return fail("not a JSON object");
    try {
        auto data = std::make_shared<SkeletonData>();
        data->name = Text(root, "name");
        // Finds repeated names of skins and animations, which nothing refers to by index; bones,
        // slots and events use the maps in Names for that.
        std::set<std::string> seen;
        Names names;
        for (const auto& b : Array(root, "bones")) {
            BoneData bone;
            bone.name = Name(b, "bone");
            // The size before push_back is the index this bone will get. A failed emplace means
            // the name is taken.
            if (!names.bones.emplace(bone.name, int(data->bones.size())).second)
                throw BadData(fmt::format("bone '{}' appears twice", bone.name));
            std::string parent = Text(b, "parent");
            if (!parent.empty()) {
                // Only this bone and those before it are in the map, so an accepted parent has a
                // smaller index, as the Skeleton constructor requires for linking.
                bone.parent = Names::Find(names.bones, parent);
                // The bone itself is not listed before itself.
                if (bone.parent == int(data->bones.size())) bone.parent = -1;
                if (bone.parent < 0)
                    throw BadData(
                        fmt::format("bone '{}': parent '{}' is not listed before it", bone.name, parent));
            }
            bone.x = Number(b, "x", 0);
            bone.y = Number(b, "y", 0);
            bone.rotation = Number(b, "rotation", 0);
            bone.scaleX = Number(b, "scaleX", 1);
            bone.scaleY = Number(b, "scaleY", 1);
            data->bones.push_back(std::move(bone));
        }
        for (const auto& s : Array(root, "slots")) {
            SlotData slot;
            slot.name = Name(s, "slot");
            if (!names.slots.emplace(slot.name, int(data->slots.size())).second)
                throw BadData(fmt::format("slot '{}' appears twice", slot.name));
            std::string bone = Text(s, "bone");
            slot.bone = Names::Find(names.bones, bone);
            // A slot must have a bone: a missing "bone" reads as an empty name, which Name keeps
            // out of the map, so it ends here as well.
            if (slot.bone < 0) throw BadData(fmt::format("slot '{}': unknown bone '{}'", slot.name, bone));
            // Not compared with the skins, which are read later. A name that no skin holds
            // resolves to null when a Skeleton looks it up.
            slot.attachment = Text(s, "attachment");
            slot.color = ColorOf(s, "color");
            data->slots.push_back(std::move(slot));
        }
        for (const auto& s : Array(root, "skins")) {
            Skin skin(Name(s, "skin"));
            if (!seen.insert(skin.name).second)
                throw BadData(fmt::format("skin '{}' appears twice", skin.name));
            for (const auto& [slotName, attachments] : ObjectOf(s, "attachments").items()) {
                int slot = Names::Find(names.slots, slotName);
                if (slot < 0) throw BadData(fmt::format("skin '{}': unknown slot '{}'", skin.name, slotName));
                if (!attachments.is_object())
                    throw BadData(fmt::format("skin '{}': slot '{}' is not an object", skin.name, slotName));
                for (const auto& [attName, a] : attachments.items()) {
                    if (!a.is_object())
                        throw BadData(
                            fmt::format("skin '{}': attachment '{}' is not an object", skin.name, attName));
                    Attachment att;
                    // The member's key is the attachment's name, and Skin files the attachment
                    // under slot and name together, so two slots can use the same name.
                    att.name = attName;
                    att.image = Text(a, "image");
                    att.x = Number(a, "x", 0);
                    att.y = Number(a, "y", 0);
                    att.rotation = Number(a, "rotation", 0);
                    att.scaleX = Number(a, "scaleX", 1);
                    att.scaleY = Number(a, "scaleY", 1);
                    att.width = Number(a, "width", 0);
                    att.height = Number(a, "height", 0);
                    att.color = ColorOf(a, "color");
                    skin.SetAttachment(slot, att);
                }
            }
            data->skins.push_back(std::move(skin));
        }
        // Skin names are dropped so that an animation may share a name with a skin.
        seen.clear();
        for (const auto& e : Array(root, "events")) {
            EventData ev;
            ev.name = Name(e, "event");
            if (!names.events.emplace(ev.name, int(data->events.size())).second)
                throw BadData(fmt::format("event '{}' appears twice", ev.name));
            ev.intValue = Integer(e, "int");
            ev.floatValue = Number(e, "float", 0);
            ev.stringValue = Text(e, "string");
            data->events.push_back(std::move(ev));
        }
        seen.clear();
        for (const auto& a : Array(root, "animations")) {
            // Comes last because event keys copy defaults from the finished event list.
            Animation anim = ReadAnimation(a, *data, names);
            if (!seen.insert(anim.name).second)
                throw BadData(fmt::format("animation '{}' appears twice", anim.name));
            data->animations.push_back(std::move(anim));
        }
        return data;
    } catch (const BadData& e) {
        return fail(e.what());
    } catch (const json::exception& e) {
        // Covers errors raised by the JSON library itself. Other exceptions, such as a failed
        // allocation, pass on to the caller.
        return fail(e.what());
    }
}

// The vectors' order is kept, so bones stay parents first and slots stay in draw order. Floats are
// widened to double for printing: 0.1f appears as 0.10000000149011612 and reads back as the same
// float.
std::string SkeletonJson::Write(const SkeletonData& data) {
    json root;
    root["name"] = data.name;
    json bones = json::array();
    for (const auto& b : data.bones) {
        json j{{"name", b.name},         {"x", b.x},           {"y", b.y},
               {"rotation", b.rotation}, {"scaleX", b.scaleX}, {"scaleY", b.scaleY}};
        // A root has no "parent" member, which Read takes as -1.
        if (b.parent >= 0) j["parent"] = data.bones[b.parent].name;
        bones.push_back(std::move(j));
    }
    root["bones"] = std::move(bones);
    json slots = json::array();
    for (const auto& s : data.slots) {
        // A bone index outside the list throws std::out_of_range here, as at() does for the other
        // indices below; Write does not catch it.
        json j{{"name", s.name}, {"bone", data.bones.at(s.bone).name}, {"color", HexOf(s.color)}};
        if (!s.attachment.empty()) j["attachment"] = s.attachment;
        slots.push_back(std::move(j));
    }
    root["slots"] = std::move(slots);
    json skins = json::array();
    for (const auto& skin : data.skins) {
        json attachments = json::object();
        // Indexing by slot name creates that slot's object at its first attachment. A list of
        // pairs that each start with a string becomes a JSON object, not an array.
        for (const auto& [key, a] : skin.Attachments())
            attachments[data.slots.at(key.first).name][a.name] = {
                {"image", a.image},       {"x", a.x},           {"y", a.y},
                {"rotation", a.rotation}, {"scaleX", a.scaleX}, {"scaleY", a.scaleY},
                {"width", a.width},       {"height", a.height}, {"color", HexOf(a.color)}};
        skins.push_back({{"name", skin.name}, {"attachments", std::move(attachments)}});
    }
    root["skins"] = std::move(skins);
    json events = json::array();
    for (const auto& e : data.events)
        events.push_back(
            {{"name", e.name}, {"int", e.intValue}, {"float", e.floatValue}, {"string", e.stringValue}});
    root["events"] = std::move(events);
    auto curve = [](CurveType c) { return c == CurveType::Stepped ? "stepped" : "linear"; };
    json animations = json::array();
    for (const auto& anim : data.animations) {
        // Read has already raised the duration to the last key, so data that came from Read gets
        // the same duration back.
        json a{{"name", anim.name}, {"duration", anim.duration}};
        json bonesJ = json::object();
        for (const auto& tl : anim.bones) {
            // Indexing by bone name means two timelines of one bone would add their keys to the
            // same object.
            json& j = bonesJ[data.bones.at(tl.bone).name];
            // A timeline without keys is still an object, as the reader requires.
            if (j.is_null()) j = json::object();
            // The first push_back turns the null member into an array. Without keys the member is
            // not created, and Read takes its absence as an empty list.
            for (const auto& k : tl.rotate)
                j["rotate"].push_back({{"time", k.time}, {"angle", k.value}, {"curve", curve(k.curve)}});
            for (const auto& k : tl.translate)
                j["translate"].push_back(
                    {{"time", k.time}, {"x", k.x}, {"y", k.y}, {"curve", curve(k.curve)}});
            for (const auto& k : tl.scale)
                j["scale"].push_back({{"time", k.time}, {"x", k.x}, {"y", k.y}, {"curve", curve(k.curve)}});
        }
        a["bones"] = std::move(bonesJ);
        json slotsJ = json::object();
        for (const auto& tl : anim.slots) {
            json& j = slotsJ[data.slots.at(tl.slot).name];
            if (j.is_null()) j = json::object();
            for (const auto& k : tl.color)
                j["color"].push_back(
                    {{"time", k.time}, {"color", HexOf(k.color)}, {"curve", curve(k.curve)}});
            for (const auto& k : tl.attachment)
                j["attachment"].push_back({{"time", k.time}, {"name", k.name}});
        }
        a["slots"] = std::move(slotsJ);
        json eventsJ = json::array();
        // Values are written even when they equal the event's defaults, so a later change of those
        // defaults does not alter existing keys.
        for (const auto& k : anim.events)
            eventsJ.push_back({{"time", k.time},
                               {"name", data.events.at(k.event).name},
                               {"int", k.intValue},
                               {"float", k.floatValue},
                               {"string", k.stringValue}});
        a["events"] = std::move(eventsJ);
        animations.push_back(std::move(a));
    }
    root["animations"] = std::move(animations);
    // Indents by two spaces. The library throws if a string is not valid UTF-8.
    return root.dump(2);
}

}  // namespace engine::skeleton
