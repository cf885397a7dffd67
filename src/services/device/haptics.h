#pragma once

/// The kinds of vibration that phones offer.
enum class HapticKind { None, LightImpact, MediumImpact, HeavyImpact, Warning, Failure };
