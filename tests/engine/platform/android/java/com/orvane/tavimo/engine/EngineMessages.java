package com.orvane.tavimo.engine;

// The engine's send-message path: the native side registers the method.
public final class EngineMessages {
    private EngineMessages() {}

    public static native void sendMessage(String objectName, String methodName, String message);
}
