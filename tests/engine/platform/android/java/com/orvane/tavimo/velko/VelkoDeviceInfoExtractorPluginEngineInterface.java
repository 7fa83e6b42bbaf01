package com.orvane.tavimo.velko;

import com.orvane.tavimo.engineInterfaces.Recorder;

public final class VelkoDeviceInfoExtractorPluginEngineInterface {
    private static int countryReads = 0;

    private VelkoDeviceInfoExtractorPluginEngineInterface() {}

    private static String read(String what) {
        Recorder.add(what);
        return what.substring(3).toLowerCase();
    }

    public static String GetSystem() { return read("GetSystem"); }
    public static String GetSystemVersion() { return read("GetSystemVersion"); }
    public static String GetManufacturer() { return read("GetManufacturer"); }
    public static String GetDeviceModel() { return read("GetDeviceModel"); }
    // The platform level of an old phone.
    public static String GetSdkVersion() {
        Recorder.add("GetSdkVersion");
        return "16";
    }
    public static String GetVendorId() { return read("GetVendorId"); }
    public static String GetAdvertisingId() { return read("GetAdvertisingId"); }
    public static String GetPushToken() { return read("GetPushToken"); }
    public static String GetCloudId() { return read("GetCloudId"); }
    public static String GetCarrierId() { return read("GetCarrierId"); }
    public static String GetTimeZone() { return read("GetTimeZone"); }
    public static String GetLanguage() { return read("GetLanguage"); }

    // Fails the first time it is asked.
    public static String GetCountry() {
        Recorder.add("GetCountry");
        if (countryReads++ == 0) throw new IllegalStateException("no country yet");
        return "BR";
    }

    public static String GetDeviceId() { return read("GetDeviceId"); }
}
