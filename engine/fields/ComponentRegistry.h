#pragma once
// The component types scene and prefab files may name, each with the fields a
// file may configure, described once under the names the game uses. The
// registry is filled at start-up (StandardEngine::Install for the engine's
// types, then the game's own registration) and read by the scene loader.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/fields/FieldCodec.h"

namespace engine {

/// One registered component type. Its fields are applied to a component in the
/// order they were registered, whatever the order of the keys in the file.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldReader<Component>> fields;

  /// The field with this name, or null.
  const FieldReader<Component>* FindField(std::string_view fieldName) const;
  /// Comma-separated field names, for error messages.
  std::string FieldNames() const;
};

/// Adds the fields of one component type; returned by ComponentRegistry::Register.
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  /// A data member read with its codec (members of base classes too).
  template <class M, class C>
  ComponentTypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type");
    return Add({std::move(name), [member](Component& c, const Json& j, LoadContext& ctx) {
                  FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
                }});
  }
  /// A value handed to a setter once read (for fields with side effects). The
  /// setter runs after the file's node paths are resolved, so a reference it is
  /// handed already points at its node.
  template <class M>
  ComponentTypeBuilder& Setter(std::string name, std::function<void(T&, const M&)> set) {
    return Add({std::move(name), [set](Component& c, const Json& j, LoadContext& ctx) {
                  // Held by the deferred call: a path resolved later writes into it.
                  auto value = std::make_shared<M>();
                  FieldCodec<M>::Read(j, *value, ctx);
                  Component* component = &c;
                  ctx.AfterReferences(
                      [set, value, component] { set(static_cast<T&>(*component), *value); });
                }});
  }

 private:
  ComponentTypeBuilder& Add(FieldReader<Component> field) {
    // "type" and "enabled" are the keys of the component entry itself.
    if (field.name == "type" || field.name == "enabled")
      Log::Error("component " + type_.name + " cannot have a field named \"" + field.name +
                 "\": files use that key for the entry itself; register it under another name");
    else
      type_.fields.push_back(std::move(field));
    return *this;
  }

  ComponentType& type_;
};

class ComponentRegistry {
 public:
  /// The registry of this program.
  static ComponentRegistry& Global();

  /// Registers (or registers again, replacing the fields) the type T under
  /// T::StaticTypeName(); T must be default-constructible.
  template <class T>
  ComponentTypeBuilder<T> Register() {
    ComponentType& type = types_[std::string(T::StaticTypeName())];
    type.name = std::string(T::StaticTypeName());
    type.create = [] { return std::make_unique<T>(); };
    type.fields.clear();
    return ComponentTypeBuilder<T>(type);
  }

  /// The type registered under a name, or null.
  const ComponentType* Find(std::string_view name) const;
  /// Every registered type name, sorted.
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace engine
