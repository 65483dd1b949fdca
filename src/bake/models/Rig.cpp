/*
 * Gives a figure its bones and turns keyed clips into solved frames. Settings are held as
 * controls, one for each bone and kind of change, measured from the rest pose so that a missing
 * control means zero. For each frame, AddClip interpolates the keys, adds the sways and lets Solve
 * produce the pose, where Reach bends the limbs towards their targets. Bones must be in place
 * before poses, and poses before the clips that name them.
 */
#include "bake/models/Rig.h"

#include "bake/models/Sculptor.h"

#include <algorithm>
#include <utility>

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
    // Scale has to be divided out first, as quat_cast expects a pure rotation.
    return glm::quat_cast(glm::mat3(glm::normalize(matrix[0]), glm::normalize(matrix[1]), glm::normalize(matrix[2])));
}

// A frame whose first axis runs along a bone and whose second is the hinge of its joint.
glm::quat HingeFrame(glm::vec3 bone, glm::vec3 hinge)
{
    const glm::vec3 along = glm::normalize(bone);
    // The hinge need not be square to the bone, since the second axis is rebuilt from the other
    // two, but it must not be parallel to it.
    const glm::vec3 third = glm::normalize(glm::cross(along, hinge));
    return glm::quat_cast(glm::mat3(along, glm::cross(third, along), third));
}

} // namespace

void Rig::AddBone(const Statement& statement, int parent)
{
    std::vector<Bone>& bones = _figure.Bones;
    const int first = int(bones.size());
    if (const auto under = statement.Text("under"))
        parent = FindBone(bones, *under, statement);
    bones.push_back({statement.Value(0), parent, statement.Vector("at", {})});
    if (statement.Text("pole")) {
        // Reach turns the bone above the end and the one above that, and reads the rotation of the
        // body they hang from, so the upper bone cannot be the root.
        if (parent < 0 || bones[parent].Parent < 1)
            statement.Fail("a limb needs two bones above its end, and a body above those");
        const int anchor = FindBone(bones, statement.Text("follow").value_or(bones.front().Name), statement);
        _limbs.push_back({first, anchor, statement.Vector("pole", {})});
    }
    for (const Statement& child : statement.Children)
        AddBone(child, first);
    if (!statement.HasFlag("mirror"))
        return;

    const glm::vec3 flip(-1, 1, 1);
    const int count = int(bones.size()) - first;
    for (int i = first; i < first + count; ++i) {
        // Twins follow in the same order, `count` places later: if bones 3 to 5 are mirrored, bone
        // 4 under 3 becomes bone 7 under 6. The topmost twin shares its original's parent. The
        // last letter of the name is replaced, so ArmR gives ArmL.
        Bone twin{bones[i].Name, i == first ? parent : bones[i].Parent + count, bones[i].Position * flip};
        twin.Name.back() = 'L';
        bones.push_back(twin);
    }
    // Loops over a copy because the body appends to the list. The twin keeps the same anchor.
    for (const Limb& limb : std::vector(_limbs)) {
        if (limb.End >= first)
            _limbs.push_back({limb.End + count, limb.Anchor, limb.Pole * flip});
    }
}

void Rig::AddPose(const Statement& statement) { _poses[statement.Value(0)] = ReadControls(statement); }

void Rig::AddClip(const Statement& statement)
{
    Clip clip{statement.Value(0), statement.EvaluateNumber(statement.Value(1)), {}};
    const std::vector<Key> keys = ReadKeys(statement);
    // Half a second at 30 frames makes 15 steps and 16 frames, as both ends are included.
    const int steps = std::max(1, int(std::ceil(clip.Seconds * statement.Number("rate", FramesPerSecond))));
    for (int frame = 0; frame <= steps; ++frame) {
        const float time = float(frame) / steps;
        // Sways are added before solving, so limbs still reach their targets while the body sways.
        Controls controls = Interpolate(keys, time, statement.HasFlag("loop"));
        for (const Statement& child : statement.Children) {
            if (child.Word == "sway")
                AddSway(child, time, controls);
        }
        clip.Frames.push_back(Solve(controls));
    }
    _figure.Clips.push_back(std::move(clip));
}

Rig::Controls Rig::ReadControls(const Statement& statement) const
{
    Controls controls;
    // The first value is the pose's name or the key's time; the rest are poses to build on. Later
    // poses override earlier ones, and the statement's own attributes override them all.
    for (const std::string& value : std::span(statement.Values).subspan(1)) {
        const bool isMirrored = value.starts_with('~');
        const auto pose = _poses.find(value.substr(isMirrored));
        if (pose == _poses.end())
            statement.Fail(fmt::format("unknown pose \"{}\"", value));
        for (const auto& [control, setting] : isMirrored ? Mirrored(pose->second) : pose->second)
            controls[control] = setting;
    }
    for (const auto& [key, text] : statement.Attributes) {
        if (key == "ease")
            continue;
        const std::vector<std::string_view> pieces = Split(key, '.');
        const int bone = FindBone(_figure.Bones, pieces.front(), statement);
        // Each kind is stored as a difference from rest: "at" loses the bone's rest position, and
        // a size of 1.2 becomes 0.2. Interpolate relies on this when it reads a missing control as
        // zero.
        const glm::vec3 setting = statement.Vector(key, {});
        if (pieces.size() == 1)
            controls[{bone, Turn}] = setting;
        else if (pieces[1] == "move")
            controls[{bone, Move}] = setting;
        else if (pieces[1] == "at")
            controls[{bone, Move}] = setting - _figure.Bones[bone].Position;
        else if (pieces[1] == "size")
            controls[{bone, Size}] = setting - 1.f;
        else
            statement.Fail(fmt::format("a bone has no \"{}\"", pieces[1]));
    }
    return controls;
}

Rig::Controls Rig::Mirrored(const Controls& controls) const
{
    // A left-right mirror reverses turns about Y and Z, reverses moves along X and leaves sizes
    // alone. The rows are indexed by the kind of control, so they must keep its order.
    constexpr glm::vec3 Signs[] = {{1, -1, -1}, {-1, 1, 1}, {1, 1, 1}};
    Controls mirrored;
    for (const auto& [control, setting] : controls)
        mirrored[{FindTwin(_figure.Bones, control.first), control.second}] = setting * Signs[control.second];
    return mirrored;
}

std::vector<Rig::Key> Rig::ReadKeys(const Statement& clip) const
{
    std::vector<Key> keys;
    for (const Statement& child : clip.Children) {
        if (child.Word == "sway")
            continue;
        if (child.Word != "key")
            child.Fail("a clip holds keys and sways");
        const float time = child.EvaluateNumber(child.Value(0));
        // Strictly rising times also keep Interpolate from dividing by zero.
        if (keys.empty() ? time != 0 : time <= keys.back().Time || time > 1)
            child.Fail("the times of keys must rise from 0 to at most 1");
        const std::string ease = child.Text("ease").value_or(clip.Text("ease").value_or("smooth"));
        if (ease != "flow" && !Eases.contains(ease))
            child.Fail(fmt::format("unknown ease \"{}\"", ease));
        keys.push_back({time, ReadControls(child), ease});
    }
    if (keys.empty())
        clip.Fail("a clip needs a key");
    // Closes the clip at time 1, by returning to the first key in a loop and by holding the last
    // one otherwise. A lone key at 0 thus becomes two, the fewest Interpolate can work with.
    if (keys.back().Time < 1)
        keys.push_back({1, (clip.HasFlag("loop") ? keys.front() : keys.back()).Controls, keys.front().Ease});
    return keys;
}

Rig::Controls Rig::Interpolate(const std::vector<Key>& keys, float time, bool isLooping)
{
    const int last = int(keys.size()) - 1;
    // Finds the first key at or after `time`; the max gives time 0 a key to come from.
    const int next = std::max(1, int(std::ranges::lower_bound(keys, time, {}, &Key::Time) - keys.begin()));
    const float t = (time - keys[next - 1].Time) / (keys[next].Time - keys[next - 1].Time);
    const auto ease = Eases.find(keys[next].Ease);

    Controls result;
    // Collects the controls that either key sets. The values are overwritten below.
    for (const Key& key : {keys[next - 1], keys[next]})
        result.insert(key.Controls.begin(), key.Controls.end());
    for (auto& [control, setting] : result) {
        const auto at = [&](int index) {
            // In a loop the last key is the same moment as the first, so the wrap skips it: with
            // `last` at 3, index -1 becomes 2 and index 4 becomes 1.
            if (index < 0 || index > last)
                index = isLooping ? (index + last) % last : std::clamp(index, 0, last);
            const auto found = keys[index].Controls.find(control);
            return found == keys[index].Controls.end() ? glm::vec3(0) : found->second;
        };
        setting = ease == Eases.end() ? CatmullRom(at(next - 2), at(next - 1), at(next), at(next + 1), t)
                                      : glm::mix(at(next - 1), at(next), ease->second(t));
    }
    return result;
}

void Rig::AddSway(const Statement& sway, float time, Controls& controls) const
{
    const int bone = FindBone(_figure.Bones, sway.Value(0), sway);
    // The lag is a share of a wave, so 0.25 delays the sway by a quarter. A whole number of cycles
    // ends where it began, which a loop needs.
    const float wave = std::sin(glm::radians(360.f) * (time * sway.Number("cycles", 1) - sway.Number("lag", 0)));
    controls[{bone, Turn}] += sway.Vector("turn", {}) * wave;
    controls[{bone, Move}] += sway.Vector("move", {}) * wave;
}

Pose Rig::Solve(const Controls& controls) const
{
    Pose pose(_figure.Bones.size());
    for (const auto& [control, setting] : controls) {
        BonePose& bone = pose[control.first];
        switch (control.second) {
        case Turn: bone.Rotation = RotationFromAngles(setting); break;
        case Move: bone.Offset = setting; break;
        case Size: bone.Scale = setting + 1.f; break;
        }
    }
    // Limbs reach within the root's space, so that a spin or a tumble takes the whole pose with it.
    const BonePose root = std::exchange(pose.front(), {});
    // Placed once, before any limb is solved, so one limb's bending does not affect the target of
    // another.
    const std::vector<glm::mat4> places = _figure.PlaceBones(pose);
    for (const Limb& limb : _limbs)
        Reach(limb, places, pose);
    pose.front() = root;
    return pose;
}

void Rig::Reach(const Limb& limb, const std::vector<glm::mat4>& places, Pose& pose) const
{
    const std::vector<Bone>& bones = _figure.Bones;
    const int lower = bones[limb.End].Parent;
    const int upper = bones[lower].Parent;
    const glm::vec3 restUpper = _figure.RestOffset(lower);
    const glm::vec3 restLower = _figure.RestOffset(limb.End);
    const float upperLength = glm::length(restUpper);
    const float lowerLength = glm::length(restLower);
    const glm::quat body = RotationOf(places[bones[upper].Parent]);

    const glm::vec3 carried = glm::vec3(places[limb.Anchor][3]) - bones[limb.Anchor].Position;
    // The target is the end's rest position plus its own move, plus however far the anchor has
    // travelled from rest.
    const glm::vec3 reach = bones[limb.End].Position + pose[limb.End].Offset + carried - glm::vec3(places[upper][3]);
    const glm::vec3 direction = glm::normalize(reach);
    // A target too far away leaves the limb straight, and the lower bound keeps the division below
    // away from zero.
    const float distance = glm::clamp(glm::length(reach), upperLength / 3, upperLength + lowerLength);
    const glm::vec3 hinge = glm::normalize(glm::cross(direction, body * limb.Pole));
    // The law of cosines gives the angle at the upper joint: lengths 3 and 4 over a distance of 5
    // give 0.6, about 53 degrees. Turning by it about the hinge moves the joint towards the pole.
    const float cosine =
        (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / (2 * upperLength * distance);
    const glm::vec3 joint = glm::angleAxis(std::acos(glm::clamp(cosine, -1.f, 1.f)), hinge) * direction * upperLength;

    const glm::vec3 restHinge = glm::cross(restUpper + restLower, limb.Pole);
    // Undoes the bone's rest frame, then applies the solved one, which gives its turn from rest.
    const glm::quat upperTurn = HingeFrame(joint, hinge) * glm::inverse(HingeFrame(restUpper, restHinge));
    const glm::quat lowerTurn =
        HingeFrame(direction * distance - joint, hinge) * glm::inverse(HingeFrame(restLower, restHinge));
    // A pose holds turns relative to the parent, so the parent's turn is taken off. Any turns that
    // keys gave these two bones are replaced.
    pose[upper].Rotation = glm::inverse(body) * upperTurn;
    pose[lower].Rotation = glm::inverse(upperTurn) * lowerTurn;
    // Taking off the lower bone's turn keeps the end at the angle its key gave, however the limb
    // bends: a foot can stay level.
    pose[limb.End].Rotation = glm::inverse(lowerTurn) * pose[limb.End].Rotation;
    // The move is already part of the target and would otherwise count twice.
    pose[limb.End].Offset = {};
}

} // namespace Velk::Bake
