// The scan of a function body that decides which locals and counting loops
// hold their values unboxed (unboxed_locals.h says when one qualifies).
#include "generator/unboxed_locals.h"

#include "generator/unboxed_scan.h"

namespace unboxed_scan {

Kind agreedKind(const std::vector<Assignment>& assignments, Kind current, const std::map<std::string, Kind>& kinds,
                const std::set<const ForStatement*>& unboxedLoops, bool lengthIsBuiltin,
                const std::function<Kind(const std::string&)>& callKind) {
    Kind agreed = kPendingKind;
    for (const Assignment& assignment : assignments) {
        const KindOf kindOf = [&](const std::string& name) {
            if (name == kLengthCall) return lengthIsBuiltin ? Kind::INTEGER : Kind::ANY;
            const std::size_t callee = name.size() - 2;
            if (name.size() > 2 && name.compare(callee, 2, "()") == 0) {
                return callKind ? callKind(name.substr(0, callee)) : Kind::ANY;
            }
            for (const ForStatement* loop : assignment.loops) {
                if (loop->variable.value == name) return unboxedLoops.count(loop) ? Kind::INTEGER : Kind::ANY;
            }
            auto found = kinds.find(name);
            return found != kinds.end() ? found->second : Kind::ANY;
        };
        const Kind value = assignment.value ? valueKind(assignment.value, kindOf) : Kind::INTEGER;
        Kind result = value;
        if (assignment.op != "=") {
            const std::string operation = compoundOperation(assignment.op);
            result = operation.empty() ? Kind::ANY : operationKind(operation, current, value);
        }
        if (result == kPendingKind) continue;
        agreed = agreed == kPendingKind || agreed == result ? result : Kind::ANY;
        if (!isNumberKind(agreed)) return Kind::ANY;
    }
    return agreed;
}

// Each round gives every name the kind its assignments agree on, reading
// the others' kinds of the round before; a name whose assignments disagree,
// or give no number, holds any value. Kinds only ever go from pending to a
// number to any, so the rounds end.
std::map<std::string, Kind> settledKinds(const std::map<std::string, std::vector<Assignment>>& assignments,
                                         const std::set<const ForStatement*>& unboxedLoops, bool lengthIsBuiltin,
                                         const std::function<Kind(const std::string&)>& callKind) {
    std::map<std::string, Kind> kinds;
    for (const auto& entry : assignments) kinds[entry.first] = kPendingKind;
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& entry : kinds) {
            if (entry.second == Kind::ANY) continue;
            const Kind agreed =
                agreedKind(assignments.at(entry.first), entry.second, kinds, unboxedLoops, lengthIsBuiltin, callKind);
            changed = changed || agreed != entry.second;
            entry.second = agreed;
        }
        // Names that only wait on each other hold any value.
        for (auto& entry : kinds) {
            if (!changed && entry.second == kPendingKind) {
                entry.second = Kind::ANY;
                changed = true;
            }
        }
    }
    return kinds;
}

}  // namespace unboxed_scan

using namespace unboxed_scan;

CppKind UnboxedFacts::kindOf(const std::string& name) const {
    auto found = locals.find(name);
    return found != locals.end() ? found->second : Kind::ANY;
}

UnboxedFacts unboxedLocals(const BlockStatement* body, const std::set<std::string>& candidateNames,
                           const UnboxedScope& scope) {
    UnboxedFacts facts;
    if (body == nullptr) return facts;
    UnboxedScan scan(candidateNames, scope);
    scan.block(body);
    if (scan.failed) return facts;
    for (const ForStatement* loop : scan.countingLoops) {
        if (!scan.refusedLoops.count(loop)) facts.loops.insert(loop);
    }
    const bool lengthIsBuiltin = !scope.functionSignatures.count("நீளம்") && !scope.structNames.count("நீளம்") &&
                                 !scope.localFunctions.count("நீளம்");
    std::map<std::string, std::vector<Assignment>> assignments;
    for (const auto& entry : scan.candidates) {
        if (!entry.second.refused && entry.second.seen) assignments[entry.first] = entry.second.assignments;
    }
    for (const auto& entry : settledKinds(assignments, facts.loops, lengthIsBuiltin, scope.callKind)) {
        if (isNumberKind(entry.second)) facts.locals[entry.first] = entry.second;
    }
    return facts;
}
