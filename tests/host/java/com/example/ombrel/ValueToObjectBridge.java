// Boxes numbers and decodes texts.
package com.example.ombrel;

import java.nio.charset.StandardCharsets;

final class ValueToObjectBridge {
    static Object transInt(int value) { return (long) value; }
    static Object transFloat(float value) { return (double) value; }
    static Object transDouble(double value) { return value; }
    static Object transSafeString(byte[] bytes) { return new String(bytes, StandardCharsets.UTF_8); }
}
