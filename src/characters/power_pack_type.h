#pragma once

/// `MAX` stands for no type, or for a random one where a type is asked for.
enum class PowerPackType { Health, Attack, Speed, MAX };
