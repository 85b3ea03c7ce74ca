#pragma once
// How one configured field is read from a scene or prefab file. Every component
// type describes its fields once (ComponentRegistry); each field's C++ type
// picks a FieldCodec below. Readers are strict: a value of the wrong shape is
// refused with what was expected, never guessed.
//
// Shapes: bool, numbers (whole numbers must fit the field's type), strings;
// Vec2/Vec3/Vec4 as arrays of 2/3/4 numbers;
// Color as [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA"; Quat as Euler
// degrees [x, y, z]; enums as their name or number (a number must be one of
// the named values when the enum has names); std::vector as an array;
// Ref<Node> as a node path inside the same file or {"prefab": "Name"};
// Ref<T> of a component as the path of the node that carries it; shared
// assets (std::shared_ptr<A> with A::AssetKind()) by name; structs that have a
// static Describe(StructFields<S>&) as objects (keys applied in the order
// Describe lists them). docs/scene-format.md is the authors' reference.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/NameSuggestions.h"

namespace engine {

using Json = nlohmann::json;

/// A value that does not have the shape its field expects. `pointer` is the JSON
/// pointer below the field ("" for the field itself, "/2" for its third element).
class FieldError : public std::runtime_error {
 public:
  explicit FieldError(const std::string& expected, std::string pointer = "")
      : std::runtime_error(expected), pointer_(std::move(pointer)) {}
  const std::string& Pointer() const { return pointer_; }
  /// The same error one level further out (index or key in front).
  FieldError Nested(const std::string& step) const {
    return FieldError(what(), "/" + step + pointer_);
  }

 private:
  std::string pointer_;
};

/// What field readers may ask of the file being loaded.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// Resolves a node path of the same file once the whole tree exists. `assign`
  /// returns an empty text when it took the node, else what was wrong; an unknown
  /// path is a dangling reference.
  virtual void ResolveNode(const std::string& path, std::function<std::string(Node*)> assign) = 0;
  /// A prefab (template tree) by name, or null.
  virtual Node* FindPrefab(const std::string& name) = 0;
  /// A shared asset by kind and name, or null.
  virtual std::shared_ptr<void> FindAsset(std::type_index kind, const std::string& name) = 0;

  // The members below have defaults, so a small context (a test's) need not care.

  /// Runs `action` once every node path of the file has been resolved (setters
  /// use it). Only a context that resolves paths at once may keep this default;
  /// one that resolves them later must run the actions after them.
  virtual void AfterReferences(std::function<void()> action) { action(); }
  /// Reading went one step below the field ("2" for an element, a key of an
  /// object); a context that resolves paths later keeps it for its messages.
  virtual void EnterPointer(const std::string& step) { (void)step; }
  /// Undoes the last EnterPointer.
  virtual void LeavePointer() {}
  /// Every prefab name, for suggestions in messages.
  virtual std::vector<std::string> PrefabNames() { return {}; }
  /// Every asset name of a kind, for suggestions in messages.
  virtual std::vector<std::string> AssetNames(std::type_index kind) {
    (void)kind;
    return {};
  }
};

/// Keeps the context's pointer one step deeper for as long as it lives.
class PointerStep {
 public:
  PointerStep(LoadContext& ctx, const std::string& step) : ctx_(ctx) { ctx_.EnterPointer(step); }
  ~PointerStep() { ctx_.LeavePointer(); }
  PointerStep(const PointerStep&) = delete;
  PointerStep& operator=(const PointerStep&) = delete;

 private:
  LoadContext& ctx_;
};

/// Field list of a plain struct read from an object (see Describe).
template <class S>
class StructFields;

template <class T, class = void>
struct FieldCodec;

namespace detail {
/// ", found ..." for messages: what the file holds instead.
inline std::string Found(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return ", found null";
    case Json::value_t::object:
      return ", found an object";
    case Json::value_t::array:
      return ", found an array of " + std::to_string(j.size());
    case Json::value_t::string: {
      const auto& text = j.get_ref<const std::string&>();
      return ", found \"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
    }
    default:
      return ", found " + j.dump();
  }
}
/// A JSON number as T, refused when T cannot hold it (1e300 for a float).
template <class T>
T ToFloating(const Json& j) {
  const double value = j.get<double>();
  if (value < static_cast<double>(std::numeric_limits<T>::lowest()) ||
      value > static_cast<double>(std::numeric_limits<T>::max()))
    throw FieldError("expected a number within the range of a " +
                     std::string(sizeof(T) == 4 ? "float" : "double") + Found(j));
  return static_cast<T>(value);
}
inline float NumberAt(const Json& j, std::size_t i) {
  if (!j[i].is_number())
    throw FieldError("expected a number" + Found(j[i]), "/" + std::to_string(i));
  try {
    return ToFloating<float>(j[i]);
  } catch (const FieldError& e) {
    throw e.Nested(std::to_string(i));
  }
}
template <class V, int N>
V ReadVector(const Json& j) {
  if (!j.is_array() || j.size() != static_cast<std::size_t>(N))
    throw FieldError("expected an array of " + std::to_string(N) + " numbers" + Found(j));
  V v{};
  for (int i = 0; i < N; ++i) v[i] = NumberAt(j, static_cast<std::size_t>(i));
  return v;
}
template <class T, class = void>
struct HasAssetKind : std::false_type {};
template <class T>
struct HasAssetKind<T, std::void_t<decltype(T::AssetKind())>> : std::true_type {};
template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<StructFields<T>&>()))>>
    : std::true_type {};
template <class T, class = void>
struct HasStaticTypeName : std::false_type {};
template <class T>
struct HasStaticTypeName<T, std::void_t<decltype(T::StaticTypeName())>> : std::true_type {};
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& out, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false" + detail::Found(j));
    out = j.get<bool>();
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& out, LoadContext&) {
    const bool fits = j.is_number_unsigned()  ? std::in_range<T>(j.get<std::uint64_t>())
                      : j.is_number_integer() ? std::in_range<T>(j.get<std::int64_t>())
                                              : false;
    if (!fits) {
      std::string expected = "expected a whole number";
      if constexpr (sizeof(T) < sizeof(std::int64_t))
        expected += " from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                    std::to_string(std::numeric_limits<T>::max());
      throw FieldError(expected + detail::Found(j));
    }
    out = j.is_number_unsigned() ? static_cast<T>(j.get<std::uint64_t>())
                                 : static_cast<T>(j.get<std::int64_t>());
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& out, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number" + detail::Found(j));
    out = detail::ToFloating<T>(j);
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& out, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a text" + detail::Found(j));
    out = j.get<std::string>();
  }
};

template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& j, Vec2& out, LoadContext&) { out = detail::ReadVector<Vec2, 2>(j); }
};

template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& j, Vec3& out, LoadContext&) { out = detail::ReadVector<Vec3, 3>(j); }
};

/// Vec4 doubles as Color: an array of four numbers, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Vec4> {
  static void Read(const Json& j, Vec4& out, LoadContext&) {
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      const bool okLength = s.size() == 7 || s.size() == 9;
      if (!okLength || s[0] != '#' ||
          s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"" + detail::Found(j));
      const auto byte = [&s](std::size_t at) {
        return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
      };
      out = Vec4(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
      return;
    }
    out = detail::ReadVector<Vec4, 4>(j);
  }
};

template <>
struct FieldCodec<Quat> {
  static void Read(const Json& j, Quat& out, LoadContext&) {
    out = QuatFromEuler(detail::ReadVector<Vec3, 3>(j));
  }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& out, LoadContext&) {
    if constexpr (EnumNames<E>::kDefined) {
      std::string options;
      for (const auto& entry : EnumNames<E>::Values())
        options += (options.empty() ? "" : ", ") + std::string(entry.second);
      if (j.is_number_integer()) {
        // A number must still be one of the named values: nothing is guessed.
        const auto number = j.get<std::int64_t>();
        for (const auto& entry : EnumNames<E>::Values())
          if (static_cast<std::int64_t>(entry.first) == number) {
            out = entry.first;
            return;
          }
        throw FieldError("expected one of " + options + " (or its number)" + detail::Found(j));
      }
      if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        std::vector<std::string> names;
        for (const auto& [value, text] : EnumNames<E>::Values()) {
          if (text == name) {
            out = value;
            return;
          }
          names.emplace_back(text);
        }
        throw FieldError("expected one of " + options + " (or its number)" + detail::Found(j) +
                         CloseNamesNote(name, names));
      }
      throw FieldError("expected one of " + options + " (or its number)" + detail::Found(j));
    } else {
      if (!j.is_number_integer()) throw FieldError("expected a whole number" + detail::Found(j));
      out = static_cast<E>(j.get<std::int64_t>());
    }
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array" + detail::Found(j));
    out.clear();
    // Sized once: element addresses must stay put for references resolved later.
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string step = std::to_string(i);
      PointerStep scope(ctx, step);
      try {
        FieldCodec<T>::Read(j[i], out[i], ctx);
      } catch (const FieldError& e) {
        throw e.Nested(step);
      }
    }
  }
};

/// Node references: a path inside the same file, or {"prefab": "Name"}.
template <>
struct FieldCodec<Ref<Node>> {
  static void Read(const Json& j, Ref<Node>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (j.is_object() && j.size() == 1 && j.contains("prefab") && j["prefab"].is_string()) {
      const std::string name = j["prefab"].get<std::string>();
      Node* prefab = ctx.FindPrefab(name);
      if (!prefab)
        throw FieldError("expected a known prefab, found \"" + name + "\"" +
                             CloseNamesNote(name, ctx.PrefabNames()),
                         "/prefab");
      out = prefab;
      return;
    }
    if (!j.is_string())
      throw FieldError("expected a node path or {\"prefab\": name}" + detail::Found(j));
    Ref<Node>* target = &out;
    ctx.ResolveNode(j.get<std::string>(), [target](Node* node) {
      *target = node;
      return std::string();
    });
  }
};

/// Component references: the path of the node that carries the component (its
/// first component of that type).
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string())
      throw FieldError("expected the path of a node with the component" + detail::Found(j));
    Ref<T>* target = &out;
    ctx.ResolveNode(j.get<std::string>(), [target](Node* node) {
      T* component = node->GetComponent<T>();
      if (!component) {
        std::string typeName = "such component";
        if constexpr (detail::HasStaticTypeName<T>::value)
          typeName = std::string(T::StaticTypeName());
        return "node \"" + node->Name() + "\" has no " + typeName;
      }
      *target = component;
      return std::string();
    });
  }
};

/// Shared assets by name (materials, meshes, sprites, clips...).
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<detail::HasAssetKind<A>::value>> {
  static void Read(const Json& j, std::shared_ptr<A>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return;
    }
    if (!j.is_string())
      throw FieldError("expected the name of a " + std::string(A::AssetKind()) + detail::Found(j));
    const std::string name = j.get<std::string>();
    const std::type_index kind(typeid(A));
    auto asset = ctx.FindAsset(kind, name);
    if (!asset)
      throw FieldError("expected a known " + std::string(A::AssetKind()) + ", found \"" + name +
                       "\"" + CloseNamesNote(name, ctx.AssetNames(kind)));
    out = std::static_pointer_cast<A>(asset);
  }
};

/// One field of a struct or component: its name and how to read it into an object.
template <class Owner>
struct FieldReader {
  std::string name;
  std::function<void(Owner&, const Json&, LoadContext&)> read;
};

template <class S>
class StructFields {
 public:
  /// Describes a member read from the key `name`.
  template <class M, class C>
  StructFields& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, S>);
    fields_.push_back({std::move(name), [member](S& s, const Json& j, LoadContext& ctx) {
                         FieldCodec<M>::Read(j, s.*member, ctx);
                       }});
    return *this;
  }
  const std::vector<FieldReader<S>>& Fields() const { return fields_; }

 private:
  std::vector<FieldReader<S>> fields_;
};

/// Plain structs with a static Describe(StructFields<S>&): an object whose keys
/// are the described fields; unknown keys are refused, absent ones keep their
/// defaults, present ones are applied in the order Describe lists them.
template <class S>
struct FieldCodec<S, std::enable_if_t<detail::HasDescribe<S>::value>> {
  static void Read(const Json& j, S& out, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected an object" + detail::Found(j));
    StructFields<S> fields;
    S::Describe(fields);
    for (const auto& item : j.items()) {
      bool known = false;
      for (const auto& f : fields.Fields()) known = known || f.name == item.key();
      if (known) continue;
      std::vector<std::string> names;
      for (const auto& f : fields.Fields()) names.push_back(f.name);
      throw FieldError("unknown field \"" + item.key() + "\"" + CloseNamesNote(item.key(), names) +
                           "; fields: " + JoinNames(names),
                       "/" + item.key());
    }
    for (const auto& f : fields.Fields()) {
      const auto it = j.find(f.name);
      if (it == j.end()) continue;
      PointerStep scope(ctx, f.name);
      try {
        f.read(out, *it, ctx);
      } catch (const FieldError& e) {
        throw e.Nested(f.name);
      }
    }
  }
};

}  // namespace engine
