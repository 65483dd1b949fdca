#include "bake/models/Rig.h"

#include "bake/models/Sculptor.h"

#include <algorithm>

#include <fmt/format.h>

namespace Velk::Bake {

namespace {

constexpr float FramesPerSecond = 30;

using Ease = float (*)(float);

// How a key is approached. "flow" has no entry: it passes through its keys without stopping.
const std::map<std::string, Ease> Eases{
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
};

glm::quat RotationOf(const glm::mat4& matrix)
{
    return glm::quat_cast(glm::mat3(glm::normalize(matrix[0]), glm::normalize(matrix[1]), glm::normalize(matrix[2])));
}

// A frame whose first axis runs along a bone and whose second is the hinge of its joint.
glm::quat HingeFrame(glm::vec3 bone, glm::vec3 hinge)
{
    const glm::vec3 along = glm::normalize(bone);
    const glm::vec3 third = glm::normalize(glm::cross(along, hinge));
    return glm::quat_cast(glm::mat3(along, glm::cross(third, along), third));
}

} // namespace

void Rig::AddBone(const Statement& statement, int parent)
{
    std::vector<Bone>& bones = _figure.bones;
    const int first = int(bones.size());
    if (const auto under = statement.Text("under"))
        parent = FindBone(bones, *under, statement);
    bones.push_back({statement.Value(0), parent, statement.Vector("at", {})});
    if (statement.Text("pole")) {
        if (parent < 0 || bones[parent].parent < 1)
            statement.Fail("a limb needs two bones above its end, and a body above those");
        const int anchor = FindBone(bones, statement.Text("follow").value_or(bones.front().name), statement);
        _limbs.push_back({first, anchor, statement.Vector("pole", {})});
    }
    for (const Statement& child : statement.children)
        AddBone(child, first);
    if (!statement.HasFlag("mirror"))
        return;

    const glm::vec3 flip(-1, 1, 1);
    const int count = int(bones.size()) - first;
    for (int i = first; i < first + count; ++i) {
        Bone twin{bones[i].name, i == first ? parent : bones[i].parent + count, bones[i].position * flip};
        twin.name.back() = 'L';
        bones.push_back(twin);
    }
    for (const Limb& limb : std::vector(_limbs)) {
        if (limb.end >= first)
            _limbs.push_back({limb.end + count, limb.anchor, limb.pole * flip});
    }
}

void Rig::AddPose(const Statement& statement) { _poses[statement.Value(0)] = ReadControls(statement); }

void Rig::AddClip(const Statement& statement)
{
    Clip clip{statement.Value(0), statement.EvaluateNumber(statement.Value(1)), {}};
    const std::vector<Key> keys = ReadKeys(statement);
    const int steps = std::max(1, int(std::ceil(clip.seconds * statement.Number("rate", FramesPerSecond))));
    for (int frame = 0; frame <= steps; ++frame) {
        const float time = float(frame) / steps;
        Controls controls = Interpolate(keys, time, statement.HasFlag("loop"));
        for (const Statement& child : statement.children) {
            if (child.word == "sway")
                AddSway(child, time, controls);
        }
        clip.frames.push_back(Solve(controls));
    }
    _figure.clips.push_back(std::move(clip));
}

Rig::Controls Rig::ReadControls(const Statement& statement) const
{
    Controls controls;
    for (const std::string& value : std::span(statement.values).subspan(1)) {
        const bool isMirrored = value.starts_with('~');
        const auto pose = _poses.find(value.substr(isMirrored));
        if (pose == _poses.end())
            statement.Fail(fmt::format("unknown pose \"{}\"", value));
        for (const auto& [control, setting] : isMirrored ? Mirrored(pose->second) : pose->second)
            controls[control] = setting;
    }
    for (const auto& [key, text] : statement.attributes) {
        if (key == "ease")
            continue;
        const std::vector<std::string_view> pieces = Split(key, '.');
        const int bone = FindBone(_figure.bones, pieces.front(), statement);
        const glm::vec3 setting = statement.Vector(key, {});
        if (pieces.size() == 1)
            controls[{bone, Turn}] = setting;
        else if (pieces[1] == "move")
            controls[{bone, Move}] = setting;
        else if (pieces[1] == "at")
            controls[{bone, Move}] = setting - _figure.bones[bone].position;
        else if (pieces[1] == "size")
            controls[{bone, Size}] = setting - 1.f;
        else
            statement.Fail(fmt::format("a bone has no \"{}\"", pieces[1]));
    }
    return controls;
}

Rig::Controls Rig::Mirrored(const Controls& controls) const
{
    constexpr glm::vec3 Signs[] = {{1, -1, -1}, {-1, 1, 1}, {1, 1, 1}};
    Controls mirrored;
    for (const auto& [control, setting] : controls)
        mirrored[{FindTwin(_figure.bones, control.first), control.second}] = setting * Signs[control.second];
    return mirrored;
}

std::vector<Rig::Key> Rig::ReadKeys(const Statement& clip) const
{
    std::vector<Key> keys;
    for (const Statement& child : clip.children) {
        if (child.word == "sway")
            continue;
        if (child.word != "key")
            child.Fail("a clip holds keys and sways");
        const float time = child.EvaluateNumber(child.Value(0));
        if (keys.empty() ? time != 0 : time <= keys.back().time || time > 1)
            child.Fail("the times of keys must rise from 0 to at most 1");
        const std::string ease = child.Text("ease").value_or(clip.Text("ease").value_or("smooth"));
        if (ease != "flow" && !Eases.contains(ease))
            child.Fail(fmt::format("unknown ease \"{}\"", ease));
        keys.push_back({time, ReadControls(child), ease});
    }
    if (keys.empty())
        clip.Fail("a clip needs a key");
    if (keys.back().time < 1)
        keys.push_back({1, (clip.HasFlag("loop") ? keys.front() : keys.back()).controls, keys.front().ease});
    return keys;
}

Rig::Controls Rig::Interpolate(const std::vector<Key>& keys, float time, bool isLooping)
{
    const int last = int(keys.size()) - 1;
    const int next = std::max(1, int(std::ranges::lower_bound(keys, time, {}, &Key::time) - keys.begin()));
    const float t = (time - keys[next - 1].time) / (keys[next].time - keys[next - 1].time);
    const auto ease = Eases.find(keys[next].ease);

    Controls result;
    for (const Key& key : {keys[next - 1], keys[next]})
        result.insert(key.controls.begin(), key.controls.end());
    for (auto& [control, setting] : result) {
        const auto at = [&](int index) {
            if (index < 0 || index > last)
                index = isLooping ? (index + last) % last : std::clamp(index, 0, last);
            const auto found = keys[index].controls.find(control);
            return found == keys[index].controls.end() ? glm::vec3(0) : found->second;
        };
        setting = ease == Eases.end() ? CatmullRom(at(next - 2), at(next - 1), at(next), at(next + 1), t)
                                      : glm::mix(at(next - 1), at(next), ease->second(t));
    }
    return result;
}

void Rig::AddSway(const Statement& sway, float time, Controls& controls) const
{
    const int bone = FindBone(_figure.bones, sway.Value(0), sway);
    const float wave = std::sin(glm::radians(360.f) * (time * sway.Number("cycles", 1) - sway.Number("lag", 0)));
    controls[{bone, Turn}] += sway.Vector("turn", {}) * wave;
    controls[{bone, Move}] += sway.Vector("move", {}) * wave;
}

Pose Rig::Solve(const Controls& controls) const
{
    Pose pose(_figure.bones.size());
    for (const auto& [control, setting] : controls) {
        BonePose& bone = pose[control.first];
        switch (control.second) {
        case Turn: bone.rotation = RotationFromAngles(setting); break;
        case Move: bone.offset = setting; break;
        case Size: bone.scale = setting + 1.f; break;
        }
    }
    // Limbs reach within the root's space, so that a spin or a tumble takes the whole pose with it.
    const BonePose root = std::exchange(pose.front(), {});
    const std::vector<glm::mat4> places = _figure.PlaceBones(pose);
    for (const Limb& limb : _limbs)
        Reach(limb, places, pose);
    pose.front() = root;
    return pose;
}

void Rig::Reach(const Limb& limb, const std::vector<glm::mat4>& places, Pose& pose) const
{
    const std::vector<Bone>& bones = _figure.bones;
    const int lower = bones[limb.end].parent;
    const int upper = bones[lower].parent;
    const glm::vec3 restUpper = _figure.RestOffset(lower);
    const glm::vec3 restLower = _figure.RestOffset(limb.end);
    const float upperLength = glm::length(restUpper);
    const float lowerLength = glm::length(restLower);
    const glm::quat body = RotationOf(places[bones[upper].parent]);

    const glm::vec3 carried = glm::vec3(places[limb.anchor][3]) - bones[limb.anchor].position;
    const glm::vec3 reach = bones[limb.end].position + pose[limb.end].offset + carried - glm::vec3(places[upper][3]);
    const glm::vec3 direction = glm::normalize(reach);
    const float distance = glm::clamp(glm::length(reach), upperLength / 3, upperLength + lowerLength);
    const glm::vec3 hinge = glm::normalize(glm::cross(direction, body * limb.pole));
    const float cosine =
        (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / (2 * upperLength * distance);
    const glm::vec3 joint = glm::angleAxis(std::acos(glm::clamp(cosine, -1.f, 1.f)), hinge) * direction * upperLength;

    const glm::vec3 restHinge = glm::cross(restUpper + restLower, limb.pole);
    const glm::quat upperTurn = HingeFrame(joint, hinge) * glm::inverse(HingeFrame(restUpper, restHinge));
    const glm::quat lowerTurn =
        HingeFrame(direction * distance - joint, hinge) * glm::inverse(HingeFrame(restLower, restHinge));
    pose[upper].rotation = glm::inverse(body) * upperTurn;
    pose[lower].rotation = glm::inverse(upperTurn) * lowerTurn;
    pose[limb.end].rotation = glm::inverse(lowerTurn) * pose[limb.end].rotation;
    pose[limb.end].offset = {};
}

} // namespace Velk::Bake
