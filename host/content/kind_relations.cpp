/*
 * Makes one throwaway component of each kind that can be created and asks each component-reference
 * access whether it accepts it, so that fits() needs only lookups.
 */
#include "host/content/kind_relations.h"

#include <vector>

namespace host::content {

KindRelations::KindRelations(const Registry& registry) {
  std::vector<const ComponentRefAccess*> accesses;
  for (const Kind& k : registry.kinds())
    for (const Field& f : k.fields)
      if (f.type.kind == FieldKind::Component && f.type.ref) accesses.push_back(f.type.ref);
  for (const Kind& k : registry.kinds()) {
    // Recorded even when the kind has no create, so fits() does not answer Unknown for it.
    probed_.insert(&k);
    if (!k.create) continue;
    const std::unique_ptr<Component> probe = k.make();
    for (const ComponentRefAccess* a : accesses)
      if (a->isA(*probe)) fits_.insert({a, &k});
  }
}

Fit KindRelations::fits(const FieldType& field, const Kind& kind) const {
  // An exact type match needs no probe, so it holds even for a kind registered later.
  if (kind.type == field.component) return Fit::Yes;
  if (!field.ref) return Fit::No;
  if (!probed_.count(&kind)) return Fit::Unknown;
  return fits_.count({field.ref, &kind}) ? Fit::Yes : Fit::No;
}

}  // namespace host::content
