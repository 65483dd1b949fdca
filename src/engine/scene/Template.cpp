/*
 * Turns a parsed XML file into a Blueprint from which nodes are built. Expand handles one element:
 * it fills in parameters, gathers styles, expands the children and, if the element names a
 * template or a piece, lets ExpandFile expand that file with the children as slot content. The
 * element's own attributes and then its Set children are applied last, so they win over the base
 * file. A Scope carries parameters and unused slot content down the recursion and is changed on
 * the way, so the order of the steps matters.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Engine.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Theme.h"
#include "engine/scene/XmlFile.h"

#include <deque>

namespace Velk {
namespace {

// Stops files that use each other in a circle: each file entered adds one to the depth, and Expand
// fails once it would go beyond this.
constexpr int MaxNesting = 32;

// The file being expanded, with what its user handed in.
struct Scope {
    // Only a view, so the path it shows has to outlive the expansion.
    std::string_view File;
    int Depth = 0;
    Element Parameters;
    // Keyed by slot name, with an empty key for children that name no slot.
    std::multimap<std::string, Blueprint> SlotContent;
};

// Declared early because ExpandChildren and ExpandFile call it while it calls them.
Blueprint Expand(const Element& written, Scope& scope);

// The cast matters: std::islower is undefined for a negative char.
bool IsData(const Element& element) { return std::islower(static_cast<unsigned char>(element.Tag[0])); }
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// An attribute that is nothing but an empty parameter is left out. One that is a whole parameter counts as written
// where the parameter was, which matters for errors and for finding bound names.
std::optional<Attribute> Substitute(const Attribute& written, const Element& parameters)
{
    if (written.Value.starts_with('$')) {
        if (const Attribute* whole = parameters.Find(std::string_view(written.Value).substr(1)))
            return whole->Value.empty() ? std::nullopt
                                        : std::optional(Attribute{written.Name, whole->Value, whole->Place});
    }
    Attribute result{written.Name, {}, written.Place};
    for (auto at = written.Value.begin(), end = written.Value.end(); at != end;) {
        // A name runs as far as its characters go. With w = 4, "$w px" becomes "4 px", but "$wpx"
        // asks for a parameter wpx and, if there is none, stays as written.
        const auto nameEnd = *at == '$' ? std::find_if_not(at + 1, end, IsNameCharacter) : at + 1;
        const Attribute* parameter = *at == '$' ? parameters.Find(std::string_view(at + 1, nameEnd)) : nullptr;
        result.Value += parameter ? std::string_view(parameter->Value) : std::string_view(at, nameEnd);
        at = nameEnd;
    }
    return result;
}

bool IsIncluded(const Element& written, const Scope& scope)
{
    // A condition fails when its value is empty or "false"; other text holds, even "0".
    const auto holds = [&](const Attribute& condition) {
        const std::optional<Attribute> value = Substitute(condition, scope.Parameters);
        return value && !value->Value.empty() && value->Value != "false";
    };
    const Attribute* required = written.Find("if");
    const Attribute* excluded = written.Find("unless");
    return (!required || holds(*required)) && (!excluded || !holds(*excluded));
}

// The element's attributes and data children, with the parameters filled in.
Element ReadFields(const Element& written, const Scope& scope)
{
    Element fields{.Tag = written.Tag, .Place = written.Place};
    for (const Attribute& attribute : written.Attributes)
        if (attribute.Name != "if" && attribute.Name != "unless")
            if (std::optional<Attribute> filled = Substitute(attribute, scope.Parameters))
                fields.Attributes.push_back(std::move(*filled));
    // Only data is read here, down to its own data children. Child nodes are left to
    // ExpandChildren.
    for (const Element& child : written.Children)
        if (IsData(child) && IsIncluded(child, scope))
            fields.Children.push_back(ReadFields(child, scope));
    return fields;
}

// The attributes from the weakest to the strongest: the tag's style, the named styles, the element's own.
std::vector<Attribute> WithStyles(const Element& fields, bool usesTagStyle)
{
    const Theme& theme = Engine::Get<Theme>();
    std::vector<Attribute> attributes;
    // A tag without a style is normal, whereas a style asked for by name has to exist.
    if (const Element* style = usesTagStyle ? theme.FindStyle(fields.Tag) : nullptr)
        attributes = style->Attributes;
    for (const std::string_view name : SplitWords(fields.ValueOf("style"))) {
        const Element* style = theme.FindStyle(name);
        if (!style)
            fields.Fail(fmt::format("the theme has no style {}", name));
        attributes.insert(attributes.end(), style->Attributes.begin(), style->Attributes.end());
    }
    // These names steer the expansion and are not fields of the node. Only on a Set is "target"
    // one of them, so other tags can have a field of that name.
    for (const Attribute& attribute : fields.Attributes)
        if (attribute.Name != "style" && attribute.Name != "template" && attribute.Name != "slot" &&
            !(fields.Tag == "Set" && attribute.Name == "target"))
            attributes.push_back(attribute);
    return attributes;
}

void AddComponent(Blueprint& blueprint, std::string_view name, const SourcePlace& place)
{
    // A component already listed stays where it is and keeps its first place, so naming it again
    // adds no second one.
    if (std::ranges::find(blueprint.Components, name, &Blueprint::ComponentClass::Name) == blueprint.Components.end())
        blueprint.Components.push_back({std::string(name), place});
}

void Apply(Blueprint& blueprint, const std::vector<Attribute>& attributes, const Element& fields)
{
    for (const Attribute& attribute : attributes) {
        // Components add up over all the layers, while for other attributes the later and stronger
        // value is set over the earlier.
        if (attribute.Name != "component")
            blueprint.Fields.Set(attribute);
        else
            for (const std::string_view name : SplitWords(attribute.Value))
                AddComponent(blueprint, name, attribute.Place);
    }
    blueprint.Fields.Children.insert(blueprint.Fields.Children.end(), fields.Children.begin(), fields.Children.end());
}

std::vector<Blueprint> ExpandChildren(const Element& written, Scope& scope,
                                      std::vector<std::string>* slotNames = nullptr)
{
    std::vector<Blueprint> children;
    for (const Element& child : written.Children) {
        if (IsData(child) || child.Tag == "Set" || !IsIncluded(child, scope))
            continue;
        if (child.Tag == "Slot") {
            const auto [first, last] = scope.SlotContent.equal_range(std::string(child.ValueOf("name")));
            for (auto content = first; content != last; ++content)
                children.push_back(std::move(content->second));
            // The content has been moved out, so a second Slot of that name gets nothing and
            // ExpandFile does not see it as left over.
            scope.SlotContent.erase(first, last);
        } else if (child.Tag == "Repeat") {
            const int count = Fields(ReadFields(child, scope)).Require<int>("count");
            // A count of 3 gives index 0, 1, 2 and number 1, 2, 3; zero or less gives no children.
            for (int index = 0; index < count; ++index) {
                scope.Parameters.Set({"index", std::to_string(index), child.Place});
                scope.Parameters.Set({"number", std::to_string(index + 1), child.Place});
                std::ranges::move(ExpandChildren(child, scope), std::back_inserter(children));
            }
        } else {
            children.push_back(Expand(child, scope));
        }
        // Gives the children just added the slot of the element they came from. If a Repeat with
        // slot "a" made three, "a" is added three times, and earlier names stay untouched.
        if (slotNames)
            slotNames->resize(children.size(), std::string(child.ValueOf("slot")));
    }
    return children;
}

// The nearest descendant for each name of the path in turn.
Blueprint* FindTarget(Blueprint& root, std::string_view path)
{
    Blueprint* found = &root;
    for (const std::string_view name : Split(path, '/')) {
        // Searches level by level from the last match. "Panel/Title" takes the nearest Panel and
        // then the nearest Title beneath it; if that Panel has none, no other Panel is tried.
        std::deque<Blueprint*> open{std::exchange(found, nullptr)};
        for (; !open.empty() && !found; open.pop_front()) {
            for (Blueprint& child : open.front()->Children) {
                if (!found && child.Fields.ValueOf("name") == name)
                    found = &child;
                open.push_back(&child);
            }
        }
        if (!found)
            break;
    }
    return found;
}

void ApplyOverride(Blueprint& root, const Element& written, Scope& scope)
{
    const Element fields = ReadFields(written, scope);
    Blueprint* target = FindTarget(root, fields.ValueOf("target"));
    if (!target)
        fields.Fail(fmt::format("there is no node \"{}\" to change", fields.ValueOf("target")));
    // A Set is no node, so no style is looked up for its tag; styles it names still count.
    Apply(*target, WithStyles(fields, false), fields);
    std::ranges::move(ExpandChildren(written, scope), std::back_inserter(target->Children));
}

// Takes from the attributes those that are parameters of the file. Children that no slot takes go to its root.
Blueprint ExpandFile(const Element& root, Scope scope, std::vector<Attribute>& attributes)
{
    const bool isPiece = root.Tag == "Piece";
    if (isPiece) {
        if (root.Children.size() != 1)
            root.Fail("a piece holds exactly one node");
        // The root's attributes are both the list of parameters and their defaults. If a piece
        // declares size="2" and its user writes size="5" color="red", size becomes 5 and is taken
        // away, while color stays for the node.
        scope.Parameters.Attributes = root.Attributes;
        for (const Attribute& attribute : attributes)
            if (root.Find(attribute.Name))
                scope.Parameters.Set(attribute);
        std::erase_if(attributes, [&root](const Attribute& attribute) { return root.Find(attribute.Name); });
    }
    Blueprint blueprint = Expand(isPiece ? root.Children[0] : root, scope);
    // Whatever is left here found no slot: unnamed content joins the root's children, but a named
    // slot that is missing is an error.
    for (auto& [slot, content] : scope.SlotContent) {
        if (!slot.empty())
            content.Fields.Fail(fmt::format("{} has no slot \"{}\"", scope.File, slot));
        blueprint.Children.push_back(std::move(content));
    }
    return blueprint;
}

// Inside its own file a piece's tag means the component of that name, so a piece can dress a component up.
std::string BasePath(const Element& fields, const Scope& scope)
{
    if (fields.Find("template"))
        return std::string(fields.ValueOf("template"));
    const std::string piece = "Pieces/" + fields.Tag;
    return piece != scope.File && Resources::Exists<XmlFile>(piece) ? piece : "";
}

Blueprint Expand(const Element& written, Scope& scope)
{
    const Element fields = ReadFields(written, scope);
    const std::string basePath = BasePath(fields, scope);
    std::vector<Attribute> attributes = WithStyles(fields, !fields.Find("template"));

    Blueprint blueprint;
    std::vector<std::string> slotNames;
    // Expanded in the scope of the file that wrote them, before the base file is opened, so their
    // parameters are the writer's and not the base's.
    std::vector<Blueprint> children = ExpandChildren(written, scope, &slotNames);
    if (basePath.empty()) {
        blueprint.Children = std::move(children);
    } else {
        const auto base = Resources::Load<XmlFile>(basePath);
        if (!base || scope.Depth >= MaxNesting)
            fields.Fail(fmt::format("the template {} {}", basePath, base ? "uses itself" : "was not found"));
        Scope inner{.File = basePath, .Depth = scope.Depth + 1};
        for (std::size_t i = 0; i < children.size(); ++i)
            inner.SlotContent.emplace(slotNames[i], std::move(children[i]));
        blueprint = ExpandFile(base->Root, std::move(inner), attributes);
    }

    // The base file's root has left its own tag and place here; errors should point to the element
    // that used it.
    blueprint.Fields.Tag = fields.Tag;
    blueprint.Fields.Place = fields.Place;
    // A tag that was resolved to a piece adds no component by itself. With an explicit template
    // the tag still does, unless it is Node.
    if (fields.Tag != "Node" && basePath != "Pieces/" + fields.Tag)
        AddComponent(blueprint, fields.Tag, fields.Place);
    Apply(blueprint, attributes, fields);
    for (const Element& child : written.Children)
        if (child.Tag == "Set" && IsIncluded(child, scope))
            ApplyOverride(blueprint, child, scope);
    return blueprint;
}

std::shared_ptr<Template> MakeTemplate(const XmlFile& file, const std::string& path)
{
    // Nobody hands anything in at the top, so a piece that is opened directly runs on its
    // defaults.
    std::vector<Attribute> noAttributes;
    Blueprint root = ExpandFile(file.Root, {.File = path}, noAttributes);
    // "2D/Popups/CheckPopup" gives "CheckPopup". Without a slash rfind returns npos, which wraps
    // to 0 when one is added, so the whole path is the name.
    if (!file.Root.Find("name"))
        root.Fields.Set({"name", path.substr(path.rfind('/') + 1), file.Root.Place});
    return std::make_shared<Template>(path, std::make_shared<const Blueprint>(std::move(root)));
}

} // namespace

Result<std::shared_ptr<Template>> Template::Load(const ResourceFile& file)
{
    const Result<std::shared_ptr<XmlFile>> xml = XmlFile::Load(file);
    if (!xml)
        return xml.Error();
    return MakeTemplate(**xml, file.Name);
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string name)
{
    return MakeTemplate(**XmlFile::Parse(text, name + ".xml"), name);
}

Node& Template::Instantiate(const Placement& placement) const { return NodeBuilder::Build(_root, placement); }

} // namespace Velk
